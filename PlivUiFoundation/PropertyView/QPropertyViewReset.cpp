// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewReset_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewObjectRows_p.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"
#include "PlivUiFoundation/Undo/QPropertyUndoRecorder_p.h"

#include <vector>

// Resets a row's property to its default on each object the row stands for. subject() climbs from
// a field row to the row that owns the property, and the other functions start from there, so a
// field row gives the same answer as its owner. reset() first drops the value the row holds back,
// then resets the objects one by one, makes their other rows forget kept values, and only then
// notifies the model and the listeners.
QPropertyViewItem* QPropertyViewReset::subject(const QPropertyViewItem* item)
{
    auto* row = const_cast<QPropertyViewItem*>(item);
    while (row && row->isFieldRow())
        row = row->parent();
    return row;
}

bool QPropertyViewReset::isResettable(const QPropertyViewItem* item)
{
    const QPropertyViewItem* row = subject(item);
    if (!row)
        return false;
    const QList<QObject*> objects = row->objects();
    for (const QObject* object : objects) {
        // One object that cannot reset the property rules out the whole row.
        if (!QUtil::Private::isResettable(object, row->name()))
            return false;
    }
    // The loop passes untested when there are no objects, so an empty list is turned down here.
    return !objects.isEmpty();
}

bool QPropertyViewReset::isOffered(const QPropertyViewItem* item)
{
    const QPropertyViewItem* row = subject(item);
    return row && row->isEditable() && isResettable(row);
}

bool QPropertyViewReset::reset(QPropertyViewItem* item)
{
    QPropertyViewItem* row = subject(item);
    if (!row || !row->isEditable())
        return false;
    const QList<QObject*> objects = row->objects();
    if (objects.isEmpty())
        return false;
    QPropertyViewModel* model = QPropertyViewItemPrivate::modelOf(row);
    // The default replaces what the row holds back, also while auto update is off.
    if (row->isDirty() || row->dirtyValue().isValid()) {
        row->setDirty(false);
        row->setDirtyValue(QVariant());
    }
    // A host reacting to a reset may delete the row, the other objects, or both.
    const QPointer<QPropertyViewItem> self(row);
    const QString name = row->name();
    const std::vector<QPointer<QObject>> targets(objects.begin(), objects.end());
    // Constructed before the first object is reset and alive until the function returns, so the
    // whole loop runs within it.
    const QPropertyUndoRecorder::Change change(QPropertyViewModelPrivate::undoRecorder(model), row);
    std::vector<QPointer<QObject>> done;
    for (const QPointer<QObject>& target : targets) {
        // An object destroyed by an earlier reset reads as null and counts as not done: with three
        // targets and one gone, done holds two and the answer is false, yet the two are still
        // announced.
        if (target && QUtil::Private::resetProperty(target.data(), name))
            done.push_back(target);
    }
    const bool all = done.size() == targets.size();
    if (!self || done.empty())
        return all;
    // Rows of several objects keep their values: they forget them before views ask again.
    for (const QPointer<QObject>& target : done)
        QPropertyViewObjectRows::find(model, target, {name});
    QPropertyViewModelPrivate::valueChanged(model, row);
    for (const QPointer<QObject>& target : done) {
        // A slot may delete the row, so the guard is asked again before each emit through the raw
        // pointer.
        if (!self)
            break;
        if (target)
            Q_EMIT row->valueChanged(target.data(), name);
    }
    return all;
}
