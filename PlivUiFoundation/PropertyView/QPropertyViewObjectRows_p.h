// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H

#include <QtCore/QString>

#include <vector>

class QObject;
class QPropertyViewItem;
class QPropertyViewModel;

// The rows of a model that show one property of one object, found through the model's lists of
// items per object: how a value written past the row that was edited (an undo after the view
// was rebuilt, a reset) reaches the rows that show it now.
class QPropertyViewObjectRows
{
public:
    // The property rows (no field rows) of model that show the property name of object: its
    // own rows, and the rows of several objects it is one of, which forget the values they kept.
    static std::vector<QPropertyViewItem*> find(const QPropertyViewModel* model, const QObject* object,
                                                const QString& name);
    // Tells the rows that object's property name was written: valueChanged() from one of them,
    // preferred when it is one, as an edit through that row tells it. Nothing without rows.
    static void announce(const QPropertyViewModel* model, QObject* object, const QString& name,
                         const QPropertyViewItem* preferred = nullptr);
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWOBJECTROWS_P_H
