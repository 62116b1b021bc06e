// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETDELEGATE_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETDELEGATE_P_H

#include <QtWidgets/QItemDelegate>

class QPropertyWidgetItem;
class QPropertyWidgetKeys;
class QPropertyWidgetView;

// Hands painting and editing of the value column to the grid's items.
class QPropertyWidgetDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QPropertyWidgetDelegate(QPropertyWidgetView* view);
    ~QPropertyWidgetDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    // The keyboard editing's keys come first, then QItemDelegate's handling of editors.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The item of a value-column index, or null for any other index.
    QPropertyWidgetItem* valueItem(const QModelIndex& index) const;

    QPropertyWidgetView* view;
    QPropertyWidgetKeys* keys; // a child
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETDELEGATE_P_H
