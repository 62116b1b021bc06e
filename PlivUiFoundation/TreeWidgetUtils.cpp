// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/TreeWidgetUtils.h"

#include "PlivUiFoundation/Platform/DebugMessageMgr.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtWidgets/QTreeWidgetItem>

#include <utility>

namespace pliv {
namespace TreeWidgetUtils {

namespace {

// Builds, searches and empties trees of items, with all state held in the tree itself.
// BuildTreeNodes descends by this lookup and reuses the first child with a matching name, so paths
// with a common beginning share their nodes. It stores a number in a new last node, in the same
// column and role that FindChildTreeItemByUserData later compares.
QTreeWidgetItem* childWithText(const QTreeWidgetItem& parent, const QString& text)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        QTreeWidgetItem* child = parent.child(i);
        if (child->text(0) == text)
            return child;
    }
    return nullptr;
}

} // namespace

void BuildTreeNodes(QTreeWidgetItem* root, const std::vector<std::wstring>& path)
{
    QTreeWidgetItem* current = root;
    for (std::size_t i = 0; current && i < path.size(); ++i) {
        const QString name = QString::fromStdWString(path[i]);
        if (QTreeWidgetItem* existing = childWithText(*current, name)) {
            current = existing;
            continue;
        }
        auto* created = new QTreeWidgetItem(QStringList(name), QTreeWidgetItem::Type);
        // Under an empty root, the path "A", "7" creates A without data and 7 with the number 7.
        if (i + 1 == path.size())
            created->setData(0, Qt::UserRole, name.toULongLong(nullptr, 10));
        current->addChild(created);
        current = created;
    }
}

QTreeWidgetItem* FindChildTreeItemByUserData(QTreeWidgetItem* pParentTreeItem, const QVariant& data)
{
    if (!pParentTreeItem) {
        sevo::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
            __FILE__, __LINE__, "pliv::TreeWidgetUtils::FindChildTreeItemByUserData",
            L"pParentTreeItem 不能为空", L"pliv", L"2020-03-20");
        return nullptr;
    }
    // Iterative, so that deep trees cannot exhaust the stack. Each entry is an item and the
    // index of its next child to visit.
    std::vector<std::pair<const QTreeWidgetItem*, int>> pending{{pParentTreeItem, 0}};
    while (!pending.empty()) {
        // Both names refer into pending, and emplace_back below may move its elements. next must
        // therefore be advanced before that call, and neither name used after it.
        auto& [item, next] = pending.back();
        if (next == item->childCount()) {
            pending.pop_back();
            continue;
        }
        QTreeWidgetItem* child = item->child(next++);
        // The stored data is on the left, so its type is tried first; a stored unsigned 64-bit 7
        // matches an int 7.
        if (QtCompat::equal(child->data(0, Qt::UserRole), data))
            return child;
        pending.emplace_back(child, 0);
    }
    return nullptr;
}

void RemoveChilden(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Counted once beforehand, since childCount() shrinks with each child taken. The remaining
    // children move up, so index 0 is the next one.
    const int count = item->childCount();
    for (int i = 0; i < count; ++i)
        item->takeChild(0);
}

} // namespace TreeWidgetUtils
} // namespace pliv
