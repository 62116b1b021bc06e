// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H

#include <QtCore/QMetaProperty>
#include <QtCore/QString>

class QObject;
class QVariant;

namespace QUtil {
namespace Private {

// How a getter gives a value: as it is held, or, for the Tcl getters, an enumeration's or a
// flag's value as its key text.
enum class ValueForm {
    Plain,
    KeyText
};

// The declared property called name on obj's class chain; false for a null object, an empty
// name or no such property.
bool findProperty(const QObject* obj, const QString& name, QMetaProperty& property);

// The value of the property called name on obj, in form; false, value untouched, when
// findProperty() finds none.
bool readProperty(const QObject* obj, const QString& name, ValueForm form, QVariant& value);

// Whether the property called name on obj has a RESET function.
bool isResettable(const QObject* obj, const QString& name);
// Calls the RESET function of the property called name on obj; false when it has none.
bool resetProperty(QObject* obj, const QString& name);

} // namespace Private
} // namespace QUtil

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H
