// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMBRANCH_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMBRANCH_P_H

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"

#include <memory>

// What only some grid items need: the list of children, the constraints and the model the
// children belong to. An item that has a branch keeps its parent here too.
struct QPropertyWidgetItem::Branch
{
    // Marks a branch in an item's link word; branches hold pointers, so the bit is free.
    static constexpr quintptr Tag = 1;

    QPropertyWidgetItem* parent = nullptr;
    QPropertyWidgetModel* model = nullptr;
    QList<QPropertyWidgetItem*> children;
    std::unique_ptr<QPropertyWidgetItemConstraints> constraints;
};

// The grid's classes walk the tree on every index a view asks for: these stay inline.

inline QPropertyWidgetItem::Branch* QPropertyWidgetItem::ownBranch() const
{
    return m_link & Branch::Tag ? reinterpret_cast<Branch*>(m_link & ~Branch::Tag) : nullptr;
}

inline QPropertyWidgetItem* QPropertyWidgetItem::parentItem() const
{
    const Branch* own = ownBranch();
    return own ? own->parent : reinterpret_cast<QPropertyWidgetItem*>(m_link);
}

inline QPropertyWidgetModel* QPropertyWidgetItem::model() const
{
    const QPropertyWidgetItem* above = parentItem();
    const Branch* holder = above ? above->ownBranch() : ownBranch();
    return holder ? holder->model : nullptr;
}

inline int QPropertyWidgetItem::childCount() const
{
    const Branch* own = ownBranch();
    return own ? own->children.size() : 0;
}

inline QPropertyWidgetItem* QPropertyWidgetItem::childAt(int row) const
{
    const Branch* own = ownBranch();
    return own && row >= 0 && row < own->children.size() ? own->children.at(row) : nullptr;
}

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMBRANCH_P_H
