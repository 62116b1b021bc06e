/*
 * Chains the live lists of a thread from the innermost outwards, so that one destroyed item can be
 * nulled in all of them. Construction pushes a list and destruction pops it, so lists must die in
 * reverse order of creation. Slots are nulled, not removed, which keeps positions stable during a
 * visit.
 */
#include "PropertyWidgetItemList_p.h"

#include <utility>

namespace {

// Items belong to the thread that runs their grid; each thread has its own lists.
thread_local PropertyWidgetItemList* innermost = nullptr;

} // namespace

PropertyWidgetItemList::PropertyWidgetItemList(std::vector<PropertyWidgetItem*> items)
    : m_items(std::move(items)), m_outer(innermost)
{
    innermost = this;
}

PropertyWidgetItemList::~PropertyWidgetItemList()
{
    innermost = m_outer;
}

void PropertyWidgetItemList::itemDestroyed(const PropertyWidgetItem* item)
{
    for (PropertyWidgetItemList* list = innermost; list; list = list->m_outer)
        list->drop(item);
}

void PropertyWidgetItemList::drop(const PropertyWidgetItem* item)
{
    // An item may be listed once only: emplace() keeps the first position of a duplicate, and just
    // that slot is nulled.
    if (!m_indexed) {
        m_positions.reserve(m_items.size());
        for (size_t i = 0; i < m_items.size(); ++i)
            m_positions.emplace(m_items[i], i);
        m_indexed = true;
    }
    const auto found = m_positions.find(item);
    if (found == m_positions.end())
        return;
    m_items[found->second] = nullptr;
    m_positions.erase(found);
}
