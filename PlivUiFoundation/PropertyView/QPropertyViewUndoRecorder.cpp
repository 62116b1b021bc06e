// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewUndoRecorder_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewUndoCommand_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

// Provides what undo recording needs to know about view rows: the current values of a row, the
// signal that tells of a change, and the command built from recorded entries. Values are read in
// the order of objectsOf, and command relies on the same order to pair them with the objects
// again.
QPropertyViewUndoRecorder::QPropertyViewUndoRecorder(QUndoStack* stack)
    : QPropertyUndoRecorder(stack)
{
}

QList<QPointer<QObject>> QPropertyViewUndoRecorder::objectsOf(const QPropertyViewItem* item)
{
    QList<QPointer<QObject>> objects;
    const QList<QObject*> live = item->objects();
    for (QObject* object : live)
        objects << object;
    return objects;
}

QObject* QPropertyViewUndoRecorder::subject(QObject* item) const
{
    // A field row's edit writes its parent's whole value, and undoing it restores that.
    const auto* row = static_cast<QPropertyViewItem*>(item);
    return row && row->isFieldRow() && row->parent() ? row->parent() : item;
}

QVariantList QPropertyViewUndoRecorder::values(QObject* item) const
{
    const auto* row = static_cast<const QPropertyViewItem*>(item);
    QVariantList result;
    const QList<QPointer<QObject>> objects = objectsOf(row);
    for (const QPointer<QObject>& object : objects) {
        // A failed read still adds an entry, an invalid QVariant, so that value i keeps belonging
        // to object i.
        QVariant value;
        QUtil::getProperty(object, row->name(), value);
        result << value;
    }
    return result;
}

QMetaMethod QPropertyViewUndoRecorder::changedSignal() const
{
    return QMetaMethod::fromSignal(&QPropertyViewItem::valueChanged);
}

QPropertyUndoCommand* QPropertyViewUndoRecorder::command(const std::vector<Entry>& entries, quint64 session) const
{
    std::vector<QPropertyViewUndoCommand::Target> targets;
    QStringList paths;
    QPropertyViewModel* model = nullptr;
    for (const Entry& entry : entries) {
        auto* item = static_cast<QPropertyViewItem*>(entry.item);
        QList<QPointer<QObject>> objects = objectsOf(item);
        // An object that went during the change leaves values that no longer pair up.
        if (entry.before.size() != objects.size() || entry.after.size() != objects.size())
            continue;
        targets.push_back({item->name(), std::move(objects), entry.before, entry.after});
        paths << item->path(QStringLiteral("."), true, nullptr);
        if (!model)
            model = QPropertyViewItemPrivate::modelOf(item);
    }
    return targets.empty() ? nullptr
                           : new QPropertyViewUndoCommand(paths.join(QStringLiteral(", ")), model, std::move(targets), session);
}
