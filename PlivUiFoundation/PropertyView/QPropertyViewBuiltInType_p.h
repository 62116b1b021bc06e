// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBUILTINTYPE_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBUILTINTYPE_P_H

#include "PlivUiFoundation/PropertyView/QPropertyViewItem.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

// What the built-in types (integer, real, colour) and their editor factories have in common,
// so that each states only what is its own. Edit describes the editor a factory makes:
//   using Widget = ...;                             the editor's class
//   static const char* changed();                   its change signal, as SIGNAL() gives it
//   static QVariant read(const Widget&);            the value it holds
//   static void write(Widget&, const QVariant&);    loads a value into it
// An editor of another class (a host's own, handed to the factory) is left alone and reads as
// no value.
template <typename Edit>
struct QPropertyViewBuiltInType
{
    using Widget = typename Edit::Widget;

    // The item answers whether it took the value.
    static bool store(QPropertyViewItem* item, const QVariant& value) { return item && item->setData(value); }

    static void connect(QWidget* editor, QObject* receiver, const char* member)
    {
        if (auto* widget = qobject_cast<Widget*>(editor))
            QObject::connect(widget, Edit::changed(), receiver, member);
    }

    static QVariant value(QWidget* editor)
    {
        const auto* widget = qobject_cast<const Widget*>(editor);
        return widget ? Edit::read(*widget) : QVariant();
    }

    static void setValue(QWidget* editor, const QVariant& value)
    {
        if (auto* widget = qobject_cast<Widget*>(editor))
            Edit::write(*widget, value);
    }
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWBUILTINTYPE_P_H
