// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoCommand_p.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetMarks_p.h"

// Holds one item's value from before and after a change, and writes one or the other through the
// item's setValue() on undo or redo.
QPropertyWidgetUndoCommand::QPropertyWidgetUndoCommand(QPropertyWidgetItem* item, const QVariant& before,
                                                       const QVariant& after, quint64 session)
    : QPropertyUndoCommand(item->caption(), session)
    , m_item(item)
    , m_before(before)
    , m_after(after)
{
    watch(item);
}

void QPropertyWidgetUndoCommand::write(bool forward)
{
    // Must live through the setValue() call: a value set without it counts as given by the host,
    // not as changed by the user.
    const QPropertyWidgetMarks::UserChange mark(m_item);
    m_item->setValue(forward ? m_after : m_before);
}

bool QPropertyWidgetUndoCommand::absorb(const QPropertyUndoCommand& later)
{
    const auto* same = dynamic_cast<const QPropertyWidgetUndoCommand*>(&later);
    if (!same || same->m_item != m_item)
        return false;
    // m_before stays, so a change from 1 to 2 followed by one from 2 to 3 becomes 1 to 3.
    m_after = same->m_after;
    return true;
}

bool QPropertyWidgetUndoCommand::changesNothing() const
{
    return sameValue(m_before, m_after);
}
