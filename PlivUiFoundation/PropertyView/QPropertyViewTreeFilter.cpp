// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTreeFilter_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"

bool QPropertyViewTreeFilter::hasChildren(const QModelIndex& parent) const
{
    // Asked of every row a view lays out: only the tree's own model is answered here, which
    // spares a cast per row.
    QPropertyViewTree* tree = view();
    const QPropertyViewModel* source = tree ? tree->propertyModel() : nullptr;
    if (!source || !parent.isValid() || parent.column() != 0 || parent.model() != this)
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex sourceParent = mapToSource(parent);
    if (sourceParent.model() != source)
        return QSortFilterProxyModel::hasChildren(parent);
    auto* item = static_cast<QPropertyViewItem*>(sourceParent.internalPointer());
    if (source->numItemChildren(item, false) > 0)
        return QSortFilterProxyModel::hasChildren(parent);
    // Field rows show and hide with their parent: a shown parent shows every one of them.
    return QPropertyViewFields::count(source, item) > 0;
}
