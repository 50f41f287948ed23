/*
 * Edits cells through a non-editable QComboBox whose choices for row r are the r-th list stored by
 * SetItemLists. Each override first checks the index, and for setEditorData and setModelData the
 * editor's type too, handing anything else to QItemDelegate's default behaviour. The combo is
 * refilled each time editing starts, and the chosen text is written back as the cell's EditRole
 * value.
 */
#include "pages/punnett/comboboxdelegate.h"

#include <QComboBox>

ComboBoxDelegate::ComboBoxDelegate(QObject* parent) : QItemDelegate(parent) {}

void ComboBoxDelegate::SetItemLists(const QList<QStringList>& lists) {
    itemLists = lists;
}

// An index counts as valid when its row and column are non-negative and it belongs to a model.
bool ComboBoxDelegate::isValidIndex(const QModelIndex& index) {
    return index.row() >= 0 && index.column() >= 0 && index.model() != nullptr;
}

QWidget* ComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (!isValidIndex(index))
        return QItemDelegate::createEditor(parent, option, index);
    // setEditable(false) limits the choice to the row's list; no free text can be typed.
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    return combo;
}

void ComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!isValidIndex(index) || combo == nullptr) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString value = index.model()->data(index, Qt::EditRole).toString();
    // The items are cleared first because the combo is refilled on every setEditorData.
    combo->clear();
    // A row without a list (the owner set fewer lists than rows) offers nothing to choose.
    if (index.row() < itemLists.size())
        combo->addItems(itemLists.at(index.row()));
    // The match is exact and case-sensitive. A value not in the row's list gives index -1, so no
    // item is selected.
    combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!isValidIndex(index) || combo == nullptr) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The combo's current text is written back under EditRole.
    model->setData(index, combo->currentText(), Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    if (!isValidIndex(index)) {
        QItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->setGeometry(option.rect);
}
