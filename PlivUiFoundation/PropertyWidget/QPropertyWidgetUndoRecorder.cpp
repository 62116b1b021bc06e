// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoRecorder_p.h"

#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItem.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetUndoCommand_p.h"

// Tells the base recorder how to read a grid item, which signal reports its changes and which
// command to make from them.
QPropertyWidgetUndoRecorder::QPropertyWidgetUndoRecorder(QUndoStack* stack)
    : QPropertyUndoRecorder(stack)
{
}

QVariantList QPropertyWidgetUndoRecorder::values(QObject* item) const
{
    // Always one element, which command() relies on when it takes front() of both lists.
    return {static_cast<QPropertyWidgetItem*>(item)->value()};
}

QMetaMethod QPropertyWidgetUndoRecorder::changedSignal() const
{
    return QMetaMethod::fromSignal(&QPropertyWidgetItem::valueChanged);
}

QPropertyUndoCommand* QPropertyWidgetUndoRecorder::command(const std::vector<Entry>& entries, quint64 session) const
{
    // The grid changes one item at a time.
    const Entry& entry = entries.front();
    // record() calls this only with at least one changed entry, so front() exists.
    return new QPropertyWidgetUndoCommand(static_cast<QPropertyWidgetItem*>(entry.item), entry.before.front(),
                                          entry.after.front(), session);
}
