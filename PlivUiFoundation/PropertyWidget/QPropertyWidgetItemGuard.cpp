#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemGuard_p.h"

namespace {
// Per thread, since items of different threads are destroyed independently.
thread_local QPropertyWidgetItemGuard* innermost = nullptr;
}

QPropertyWidgetItemGuard::QPropertyWidgetItemGuard(QPropertyWidgetItem* item)
    : m_item(item)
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
    for (QPropertyWidgetItemGuard* guard = innermost; guard; guard = guard->m_outer) {
        if (guard->m_item == item)
            guard->m_item = nullptr;
    }
}
