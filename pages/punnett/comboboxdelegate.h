#pragma once
#include <QItemDelegate>
#include <QList>
#include <QStringList>

// Offers a combo box of per-row choices in a table column: row r chooses among the r-th list.
// The table's owner sets the lists together with the rows.
class ComboBoxDelegate : public QItemDelegate {
public:
    explicit ComboBoxDelegate(QObject* parent = nullptr);

    void SetItemLists(const QList<QStringList>& lists);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    static bool isValidIndex(const QModelIndex& index);

    QList<QStringList> itemLists;
};
