// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewAttributes_p.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewItem_p.h"
#include "PlivUiFoundation/PropertyView/QPropertyViewModel_p.h"

#include <QtCore/QMetaObject>

// Keeps attributes per class and property and works out which one applies to a row. An invalid
// value removes an attribute, a valid one replaces what was there. Lookup goes from the specific
// to the general: effective() first tries the attributes held by the row itself and by the rows it
// is a field of, then asks value(), which climbs the class hierarchy.
void QPropertyViewAttributes::set(const QMetaObject* cls, const QString& property,
                                  QPropertyViewModel::Attribute attribute, const QVariant& value)
{
    if (!cls)
        return;
    const auto key = qMakePair(cls, property);
    if (value.isValid()) {
        values[key].insert(attribute, value);
        return;
    }
    const auto found = values.find(key);
    if (found == values.end())
        return;
    found->remove(attribute);
    // Dropping the emptied inner hash keeps isEmpty() truthful, and both lookups use that as their
    // early exit.
    if (found->isEmpty())
        values.erase(found);
}

QVariant QPropertyViewAttributes::value(const QMetaObject* cls, const QString& property,
                                        QPropertyViewModel::Attribute attribute) const
{
    if (values.isEmpty())
        return QVariant();
    for (; cls; cls = cls->superClass()) {
        const auto found = values.constFind(qMakePair(cls, property));
        // Moves on to the base class. The same happens when the class has an entry without this
        // attribute: if a base sets A and the derived class only B, asking the derived class for A
        // finds the base's.
        if (found == values.constEnd())
            continue;
        const auto own = found->constFind(attribute);
        if (own != found->constEnd())
            return *own;
    }
    return QVariant();
}

QVariant QPropertyViewAttributes::effective(const QPropertyViewItem* item, QPropertyViewModel::Attribute attribute)
{
    for (; item; item = item->parent()) {
        if (item->d) {
            const auto own = item->d->attributes.constFind(attribute);
            if (own != item->d->attributes.constEnd())
                return *own;
        }
        // A field row inherits from its parent, so the climb goes on until a row that is not a
        // field. The item left here is that row, and its name and object serve the class lookup
        // below.
        if (!item->isFieldRow())
            break;
    }
    if (!item || !item->model)
        return QVariant();
    const QPropertyViewAttributes& classes = QPropertyViewModelPrivate::get(item->model)->attributes;
    if (classes.isEmpty())
        return QVariant();
    const QObject* object = item->object();
    // The object's run-time class starts the search, so an attribute set for a derived class beats
    // one set for its base.
    return object ? classes.value(object->metaObject(), item->name(), attribute) : QVariant();
}
