// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMODEL_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMODEL_P_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"

class QPropertyWidgetItem;
class QPropertyWidgetView;

// The item tree of a property grid as a two-column model: caption, then value. Every
// structural change of the tree goes through here so that views hear of it.
class QPropertyWidgetModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QPropertyWidgetModel(QPropertyWidgetView* view, QObject* parent = nullptr);
    ~QPropertyWidgetModel() override;

    QModelIndex indexOfItem(const QPropertyWidgetItem* item, int column) const;
    QPropertyWidgetItem* itemFromIndex(const QModelIndex& index) const;

    QPropertyWidgetItem* addCategory(const QString& caption, QPropertyWidgetItem* item);
    QPropertyWidgetItem* appendChild(QPropertyWidgetItem* parent, QPropertyWidgetItem* child);
    void removeChild(QPropertyWidgetItem* parent, QPropertyWidgetItem* child);
    void clearChildren(QPropertyWidgetItem* parent);
    void resetContent();

    QList<QPropertyWidgetItem*> categories() const;
    QList<QPropertyWidgetItem*> items() const;
    QPropertyWidgetItem* findItem(unsigned int id) const;

    // Announces the value cell of an item whose value changed.
    void valueChanged(const QPropertyWidgetItem* item);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class QPropertyWidgetItem;

    bool owns(const QPropertyWidgetItem* item) const;
    // Takes one row out of parent, announced; the caller deletes the item.
    QPropertyWidgetItem* takeRow(QPropertyWidgetItem* parent, int row);
    QPropertyWidgetItem* makeRoot();

    QPropertyWidgetView* view;
    QPropertyWidgetItem* rootItem;

public:
    // The view's switches live here: the view's own layout is fixed.
    bool keyboardEditing = false;
    bool modifiedMarks = false;
    QPropertyWidgetMarks marks;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETMODEL_P_H
