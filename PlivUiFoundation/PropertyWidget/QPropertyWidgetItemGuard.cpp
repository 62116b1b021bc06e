// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"

namespace {
// Per thread, since items of different threads are destroyed independently.
thread_local QPropertyWidgetItemGuard* innermost = nullptr;

// Lists up to this length are scanned on a destruction rather than indexed.
constexpr size_t ScannedLength = 16;
} // namespace

QPropertyWidgetItemGuard::QPropertyWidgetItemGuard(QPropertyWidgetItem* item)
    : m_single(item)
    , m_items(&m_single)
    , m_count(1)
    , m_outer(innermost)
{
    innermost = this;
}

QPropertyWidgetItemGuard::QPropertyWidgetItemGuard(std::vector<QPropertyWidgetItem*>& items)
    : m_items(items.data())
    , m_count(items.size())
    , m_outer(innermost)
{
    innermost = this;
}

QPropertyWidgetItemGuard::~QPropertyWidgetItemGuard()
{
    // Stack objects end in reverse order, so this guard is the innermost one.
    innermost = m_outer;
}

void QPropertyWidgetItemGuard::itemDestroyed(const QPropertyWidgetItem* item)
{
    for (QPropertyWidgetItemGuard* guard = innermost; guard; guard = guard->m_outer)
        guard->drop(item);
}

void QPropertyWidgetItemGuard::drop(const QPropertyWidgetItem* item)
{
    if (m_count <= ScannedLength) {
        for (size_t i = 0; i < m_count; ++i) {
            if (m_items[i] == item)
                m_items[i] = nullptr;
        }
        return;
    }
    if (!m_positions) {
        m_positions = std::make_unique<std::unordered_map<const QPropertyWidgetItem*, size_t>>();
        m_positions->reserve(m_count);
        for (size_t i = 0; i < m_count; ++i)
            m_positions->emplace(m_items[i], i);
    }
    const auto found = m_positions->find(item);
    if (found == m_positions->end())
        return;
    m_items[found->second] = nullptr;
    m_positions->erase(found);
}
