// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewObjectRows_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"

#include <vector>

// Looks up the rows of a model that show given properties of one object through the model's
// per-object index. The object's own chain of items is searched first and the multi-object
// selections it belongs to second, so a row from the chain wins over a selection's row for the
// same name. The result holds guarded pointers, so a row deleted later reads as null.
QPropertyViewObjectRows::Rows QPropertyViewObjectRows::find(const QPropertyViewModel* model, const QObject* object,
                                                            const QSet<QString>& names)
{
    Rows rows;
    if (!model || !object || names.isEmpty())
        return rows;
    const QPropertyViewModelPrivate* d = QPropertyViewModelPrivate::get(model);
    const auto entry = d->byObject.constFind(object);
    if (entry == d->byObject.constEnd())
        return rows;
    // The key may be a new object at a dead one's address: the items tell by their own guard.
    for (QPropertyViewItem* c = entry->firstItem; c; c = QPropertyViewItemPrivate::nextOfObject(c)) {
        if (c->object() == object && !c->isFieldRow() && names.contains(c->name()) && !rows.contains(c->name()))
            rows.insert(c->name(), c);
    }
    for (const QPropertyViewMembership& m : entry->selections) {
        // A membership records a position, so the member found there is compared with object
        // before its rows are touched.
        if (m.selection->members()[size_t(m.position)].object.data() != object)
            continue;
        for (const QString& name : names) {
            // Called even for a name that already has a row: making the selection's rows forget
            // their values is an effect in its own right, and QPropertyViewReset::reset() calls
            // find() for that alone.
            const std::vector<QPropertyViewItem*> shown = m.selection->forgetRows(name);
            if (!shown.empty() && !rows.contains(name))
                rows.insert(name, shown.front());
        }
    }
    return rows;
}
