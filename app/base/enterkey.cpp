#include "app/base/enterkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sees the key presses that the widgets inside its area left unhandled on their way up to the
// window: a line edit, a spin box or a table ignores Enter, a cell editor or a combo box's list
// takes it.
class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* area, QAbstractButton* button) : QObject(area), button(button) {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The key comes from the focus widget when that lies in the area.
        QWidget* focus = QApplication::focusWidget();
        auto* area = static_cast<QWidget*>(parent());
        if (focus != nullptr && focus != area && !area->isAncestorOf(focus))
            focus = nullptr;
        // Enter in a table's cell editor commits the cell; the table has its own say.
        for (QWidget* up = focus != nullptr ? focus->parentWidget() : nullptr; up != nullptr; up = up->parentWidget())
            if (qobject_cast<QAbstractItemView*>(up) != nullptr)
                return false;
        if (qobject_cast<QPushButton*>(focus) != nullptr || qobject_cast<QToolButton*>(focus) != nullptr) {
            static_cast<QAbstractButton*>(focus)->click();
            return true;
        }
        if (button.isNull() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button;
};

} // namespace

void clickOnEnter(QWidget* area, QAbstractButton* button) { new EnterFilter(area, button); }
