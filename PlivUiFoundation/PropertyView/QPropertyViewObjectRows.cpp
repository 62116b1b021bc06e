// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewObjectRows_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewSelection_p.h"

#include <algorithm>

std::vector<QPropertyViewItem*> QPropertyViewObjectRows::find(const QPropertyViewModel* model, const QObject* object,
                                                              const QString& name)
{
    std::vector<QPropertyViewItem*> rows;
    if (!model || !object)
        return rows;
    const QPropertyViewModelPrivate* d = QPropertyViewModelPrivate::get(model);
    const auto entry = d->byObject.constFind(object);
    if (entry == d->byObject.constEnd())
        return rows;
    // The key may be a new object at a dead one's address: the items tell by their own guard.
    for (QPropertyViewItem* c = entry->firstItem; c; c = QPropertyViewItemPrivate::nextOfObject(c)) {
        if (c->object() == object && c->name() == name && !c->isFieldRow())
            rows.push_back(c);
    }
    for (const QPropertyViewMembership& m : entry->selections) {
        if (m.selection->members()[size_t(m.position)].object.data() == object) {
            const std::vector<QPropertyViewItem*> shown = m.selection->forgetRows(name);
            rows.insert(rows.end(), shown.begin(), shown.end());
        }
    }
    return rows;
}

void QPropertyViewObjectRows::announce(const QPropertyViewModel* model, QObject* object, const QString& name,
                                       const QPropertyViewItem* preferred)
{
    const std::vector<QPropertyViewItem*> rows = find(model, object, name);
    if (rows.empty())
        return;
    const auto it = std::find(rows.begin(), rows.end(), preferred);
    QPropertyViewItem* row = it != rows.end() ? *it : rows.front();
    Q_EMIT row->valueChanged(object, name);
}
