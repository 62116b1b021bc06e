// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>

class QObject;
class QPropertyViewItem;
class QPropertyViewModel;

// The rows of a model that show properties of one object, found through the model's list of
// items per object: how a value written past the row that was edited (an undo after the view
// was rebuilt, a reset) reaches the rows that show it now.
class QPropertyViewObjectRows
{
public:
    using Rows = QHash<QString, QPointer<QPropertyViewItem>>;

    // For each of names, the first property row (no field row) of model that shows that
    // property of object; names no row shows are left out. The rows of several objects that
    // object is one of forget the values they kept for names. One walk of the object's items,
    // however many names.
    static Rows find(const QPropertyViewModel* model, const QObject* object, const QSet<QString>& names);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H
