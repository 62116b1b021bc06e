// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_COMMON_QTFLAVOUR_H
#define TESTS_COMMON_QTFLAVOUR_H

#include <PlivUiFoundation/PropertyView/QUtil.h>
#include <PlivUiFoundation/QtCompat_p.h>

#include <QtCore/QMetaType>
#include <QtCore/QVariant>

// What the tests need in the same words under Qt 5 and Qt 6, beside the library's own
// pliv::QtCompat.

// A value's type as Qt 5's QVariant::type() gives it (every type of the host's own is the user
// type), in the type QUtil's functions take.
inline QUtil::VariantType variantType(const QVariant& value)
{
    const int type = value.userType();
    return QUtil::VariantType(type >= QMetaType::User ? int(QMetaType::User) : type);
}

// The registered name of a type number.
inline const char* typeNameOf(int type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType(type).name();
#else
    return QMetaType::typeName(type);
#endif
}

#endif // TESTS_COMMON_QTFLAVOUR_H
