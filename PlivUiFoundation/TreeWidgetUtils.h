// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_TREEWIDGETUTILS_H
#define PLIVUIFOUNDATION_TREEWIDGETUTILS_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QVariant>

#include <string>
#include <vector>

class QTreeWidgetItem;

namespace pliv {
/// \ingroup chrome
/// \brief Helpers for trees of QTreeWidgetItem that mirror paths of names.
namespace TreeWidgetUtils {

/// Walks down from `root` one level per name, following the first child whose column-0 text
/// equals the name (case-sensitive) and appending a new child where there is none. A newly
/// created last node gets the name read as an unsigned 64-bit decimal number (0 if it is
/// not one) as user data (column 0, Qt::UserRole); existing nodes and intermediate nodes
/// keep or get no data. Does nothing for an empty path or a null root.
PLIVUIFOUNDATION_EXPORT void BuildTreeNodes(QTreeWidgetItem* root, const std::vector<std::wstring>& path);

/// The first descendant of `pParentTreeItem` whose column-0 Qt::UserRole data equals `data`,
/// searching depth first: each child is tested before its own subtree, and a whole subtree
/// before the next sibling. Null when nothing matches; a null parent is reported as a debug
/// warning and gives null.
PLIVUIFOUNDATION_EXPORT QTreeWidgetItem* FindChildTreeItemByUserData(QTreeWidgetItem* pParentTreeItem,
                                                                     const QVariant& data);

/// Detaches all children of `item` in order. They are not deleted: the caller owns them.
/// Does nothing for a null item.
PLIVUIFOUNDATION_EXPORT void RemoveChilden(QTreeWidgetItem* item);

} // namespace TreeWidgetUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_TREEWIDGETUTILS_H
