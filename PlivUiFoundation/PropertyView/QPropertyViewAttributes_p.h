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
    /** Stores (an invalid \a value removes) an attribute; false when that changed nothing. */
    bool set(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute,
             const QVariant& value);
    /** The attribute of \a cls or of its nearest base that has one; invalid when none has. */
    QVariant value(const QMetaObject* cls, const QString& property, QPropertyViewModel::Attribute attribute) const;
    bool isEmpty() const { return values.isEmpty(); }

    /** The attribute that holds for \a item (QPropertyViewItem::attribute()). */
    static QVariant effective(const QPropertyViewItem* item, QPropertyViewModel::Attribute attribute);

    /**
     * Tells the views of \a model that every shown row may look different: one dataChanged()
     * over its top-level rows, as refresh() does, which views answer by repainting what they
     * show. Nothing inside a reset, which tells them anyway.
     */
    static void announce(QPropertyViewModel* model);
    /** Tells the views that \a item and its field rows (once made) may look different. */
    static void announce(QPropertyViewItem* item);
    /**
     * An announcement is under way: it changes only how rows look, so views are to leave open
     * editors, which a view would otherwise reload from (and so write to) their items.
     */
    static bool isAnnouncing() { return announcing > 0; }

private:
    static void announceRows(QPropertyViewModel* model, const QModelIndex& parent);

    static int announcing;
    // The attributes set for one property of one class, by attribute.
    QHash<QPair<const QMetaObject*, QString>, QHash<int, QVariant>> values;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWATTRIBUTES_P_H
