// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class QPropertyWidgetItem;

// Tells whether grid items survived calls into receivers that may delete them. Unlike a
// QPointer it attaches nothing to the items, so items that are never watched again do not
// keep a reference block for the rest of their lives. Guards live on the stack and nest; the
// item's destructor clears the guards watching it.
class QPropertyWidgetItemGuard
{
public:
    explicit QPropertyWidgetItemGuard(QPropertyWidgetItem* item);
    // Watches every entry of items in place: the entry of an item destroyed meanwhile turns
    // null. The vector must not change size while the guard lives.
    explicit QPropertyWidgetItemGuard(std::vector<QPropertyWidgetItem*>& items);
    ~QPropertyWidgetItemGuard();
    QPropertyWidgetItemGuard(const QPropertyWidgetItemGuard&) = delete;
    QPropertyWidgetItemGuard& operator=(const QPropertyWidgetItemGuard&) = delete;

    // The item watched by the first form, or null once it has been destroyed.
    QPropertyWidgetItem* item() const { return m_single; }
    explicit operator bool() const { return m_single != nullptr; }

    // Called by the destructor of every item.
    static void itemDestroyed(const QPropertyWidgetItem* item);

private:
    void drop(const QPropertyWidgetItem* item);

    QPropertyWidgetItem* m_single = nullptr;
    QPropertyWidgetItem** m_items;
    size_t m_count;
    // Positions in a long list, made on the first destruction while it is watched.
    std::unique_ptr<std::unordered_map<const QPropertyWidgetItem*, size_t>> m_positions;
    QPropertyWidgetItemGuard* m_outer;
};

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_QPROPERTYWIDGETITEMGUARD_P_H
