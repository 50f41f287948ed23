/*
 * Declares a QItemDelegate that overrides the editor's whole cycle: creating it, filling it from
 * the cell, writing its value back to the model and placing it over the cell.
 */
#pragma once
#include <QItemDelegate>

// Gives the amount cells of the phenotypes table a whole-number editor (0 to 2147483647).
class SpinBoxDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit SpinBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
