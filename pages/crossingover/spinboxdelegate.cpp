/*
 * Edits amount cells as whole numbers. Each editor is a QSpinBox limited to 0 through the largest
 * int; it loads the cell's EditRole value as an int and writes its own value back under the same
 * role.
 */
#include "pages/crossingover/spinboxdelegate.h"

#include <QSpinBox>

#include <limits>

SpinBoxDelegate::SpinBoxDelegate(QObject* parent) : QItemDelegate(parent) {}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* editor = new QSpinBox(parent);
    editor->setMinimum(0);
    // The maximum is the largest int, the top of the range that QSpinBox works in.
    editor->setMaximum(std::numeric_limits<int>::max());
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const int value = index.model()->data(index, Qt::EditRole).toInt();
    // The cast relies on createEditor having made a QSpinBox. Cell text that is not a number reads
    // as 0 through toInt().
    static_cast<QSpinBox*>(editor)->setValue(value);
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    auto* spinBox = static_cast<QSpinBox*>(editor);
    // interpretText() parses text still being typed, so the value written is the one on screen.
    spinBox->interpretText();
    model->setData(index, spinBox->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    editor->setGeometry(option.rect);
}
