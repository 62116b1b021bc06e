// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTreeFilter_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewFields_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

bool QPropertyViewTreeFilter::hasChildren(const QModelIndex& parent) const
{
    auto* source = qobject_cast<QPropertyViewModel*>(sourceModel());
    if (!source || !parent.isValid() || parent.model() != this || parent.column() != 0)
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex sourceParent = mapToSource(parent);
    QPropertyViewItem* item = sourceParent.isValid() ? source->item(sourceParent) : nullptr;
    if (!item || source->numItemChildren(item, false) > 0)
        return QSortFilterProxyModel::hasChildren(parent);
    // Field rows show and hide with their parent: a shown parent shows every one of them.
    return QPropertyViewFields::count(source, item) > 0;
}
