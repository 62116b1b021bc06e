// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_QTCOMPAT_P_H
#define PLIVUIFOUNDATION_QTCOMPAT_P_H

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QDataStream>
#include <QtCore/QMetaProperty>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtGui/QMouseEvent>

class QComboBox;

// The few places where Qt 5 and Qt 6 answer differently, answered the Qt 5 way in both
// flavours, so that the library's results never depend on the Qt it was built with.
namespace pliv {
namespace QtCompat {

/**
 * QMetaProperty::type() as Qt 5 answers it for the properties moc declares: the type's own
 * number for Qt's types, the user type for every other type, and int for enumerations and
 * flags, whose values are read as int (see readProperty).
 */
inline QUtil::VariantType propertyType(const QMetaProperty& property)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (property.isEnumType())
        return QMetaType::Int;
    const int id = property.metaType().id();
    return id >= QMetaType::User ? QMetaType::User : QMetaType::Type(id);
#else
    return property.type();
#endif
}

/**
 * The property's type name as Qt 5 gives it: Qt 6 names an enumeration or flag type with its
 * scope ("QFlags<Qt::AlignmentFlag>" for Qt::Alignment), where Qt 5 keeps the name the
 * property declares. The declared name is taken to be the type's own name inside the class
 * chain that declares the property and the scoped name outside it.
 */
QString propertyTypeName(const QMetaProperty& property);

/** The property's value; an enumeration or flag value as its int, as Qt 5 reads it. */
inline QVariant readProperty(const QMetaProperty& property, const QObject* obj)
{
    QVariant value = property.read(obj);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (property.isEnumType() && value.isValid())
        value = QVariant(value.toInt());
#endif
    return value;
}

/** The null value of a registered type. */
inline QVariant nullValue(int type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QVariant(QMetaType(type));
#else
    return QVariant(type, nullptr);
#endif
}

inline bool canConvert(const QVariant& value, int type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::isRegistered(type) && value.canConvert(QMetaType(type));
#else
    return value.canConvert(type);
#endif
}

inline bool convert(QVariant& value, int type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return value.convert(QMetaType(type));
#else
    return value.convert(type);
#endif
}

/** Whether Qt 5's QVariant::canConvert to QString holds for value. */
bool hasText(const QVariant& value);

/** Qt 5's QVariant::toString of value. */
QString toString(const QVariant& value);

/**
 * Qt 5's QVariant::operator==: real numbers are equal when qFuzzyCompare holds, numbers of
 * different types compare by value, and a value of another type is converted to left's type
 * first. Qt 6 compares real numbers exactly and converts nothing.
 */
bool equal(const QVariant& left, const QVariant& right);

/** QComboBox::findData of value in Qt::UserRole, exactly, with Qt 5's comparison. */
int findComboData(const QComboBox& combo, const QVariant& value);

/** Qt 5's QFont::toString: ten fields and the style name, weights on Qt 5's scale of 0 to 99. */
QString fontText(const QFont& font);

/**
 * Qt 5's conversion of text to type by QVariant::canConvert and QVariant::convert; result is
 * set only when it succeeds.
 */
bool fromText(const QString& text, int type, QVariant& result);

/**
 * The type that a type number written by Qt 5 stands for: archives hold Qt 5's numbers, and
 * Qt 6 numbers its GUI and widget types and the user types differently.
 */
int typeFromQt5Number(int qt5Type);

/** Writes data, a value of the registered type, through the type's stream operator. */
inline bool save(QDataStream& stream, int type, const void* data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType(type).save(stream, data);
#else
    return QMetaType::save(stream, type, data);
#endif
}

inline bool load(QDataStream& stream, int type, void* data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType(type).load(stream, data);
#else
    return QMetaType::load(stream, type, data);
#endif
}

/** The number of the type registered under name; QMetaType::UnknownType for none. */
inline int typeOfName(const QByteArray& name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::fromName(name).id();
#else
    return QMetaType::type(name.constData());
#endif
}

/**
 * The combo box signal that carries a new current entry, as a connection string: Qt 6 dropped
 * the QString overload, and its int twin is emitted at the same moment.
 */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
constexpr const char* ComboIndexChangedSignal = "2currentIndexChanged(int)";
#else
constexpr const char* ComboIndexChangedSignal = "2currentIndexChanged(QString)";
#endif

/** The cursor's place on the screen when the event happened. */
inline QPoint globalPos(const QMouseEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.globalPosition().toPoint();
#else
    return event.globalPos();
#endif
}

} // namespace QtCompat
} // namespace pliv

#endif // PLIVUIFOUNDATION_QTCOMPAT_P_H
