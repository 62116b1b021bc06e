// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H

#include <QtCore/QMetaProperty>
#include <QtCore/QString>

class QObject;

namespace QUtil {
namespace Private {

// The declared property called name on obj's class chain; false for a null object, an empty
// name or no such property.
bool findProperty(const QObject* obj, const QString& name, QMetaProperty& property);

} // namespace Private
} // namespace QUtil

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_P_H
