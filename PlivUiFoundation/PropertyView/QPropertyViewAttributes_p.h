// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWATTRIBUTES_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWATTRIBUTES_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewModel.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QMetaObject;
class QPropertyViewItem;

/** The numeric attributes a model holds per class and property. */
class QPropertyViewAttributes
{
public:
    void set(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute,
             const QVariant& value);
    /** The attribute of \a cls or of its nearest base that has one; invalid when none has. */
    QVariant value(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute) const;
    bool isEmpty() const { return values.isEmpty(); }

    /** The attribute that holds for \a item (QPropertyViewItem::attribute()). */
    static QVariant effective(const QPropertyViewItem* item, QPropertyViewModel::Attribute attribute);

private:
    // The attributes set for one property of one class, by attribute.
    QHash<QPair<const QMetaObject*, QString>, QHash<int, QVariant>> values;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWATTRIBUTES_P_H
