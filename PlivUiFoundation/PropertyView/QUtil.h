// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaEnum>
#include <QtCore/QMetaProperty>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QSizePolicy>

class QObject;
class QMetaObject;

/// \ingroup introspection
/// \brief Stateless helpers that read and write the declared Qt properties of a QObject and convert
/// property values to and from one-line text.
///
/// Only properties declared through the meta-object system (on the class and its bases) are seen;
/// dynamic properties are not. Failures are reported through results: false, an empty string, an
/// empty list or an invalid QVariant, with output parameters left untouched unless a function
/// says otherwise. Call them on the thread that owns the object.
namespace QUtil {

/// \ingroup introspection
/// The type numbers of properties and values: QVariant::Type with Qt 5 and its successor
/// QMetaType::Type with Qt 6, whose enumerators carry the same numbers for Qt's own types.
/// A type of the host's own is reported as QVariant::UserType or QMetaType::User respectively.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using VariantType = QMetaType::Type;
#else
using VariantType = QVariant::Type;
#endif

/// \ingroup introspection
/// Value record of one declared property, filled from its QMetaProperty. Reentrant, like Qt's
/// value classes: the enumeration part is filled on first use, so a record shared between
/// threads needs a lock.
class PLIVUIFOUNDATION_EXPORT PropInfo
{
public:
    PropInfo();                                     ///< An empty record: no name, invalid type, not writable, no keys.
    PropInfo(const PropInfo& other);                ///< Copies the record.
    PropInfo(PropInfo&& other) noexcept;            ///< Takes over the record of `other`.
    PropInfo& operator=(const PropInfo& other);     ///< Copies the record.
    PropInfo& operator=(PropInfo&& other) noexcept; ///< Takes over the record of `other`.
    ~PropInfo();                                    ///< Destroys the record.

    /// Replaces the whole record with the description of property. For enumeration and flag
    /// properties the key list holds, for every key position, the first key that carries that
    /// key's value (so aliased keys appear under the name of the first one).
    void init(const QMetaProperty& property);

    /// The property's name.
    QString name() const;
    /// The property's value type.
    VariantType type() const;
    /// The property's declared type name, for example "int" or "Qt::Alignment".
    QString typeName() const;
    /// Whether the property can be written.
    bool isWritable() const;
    /// True for enumeration and for flag properties.
    bool isEnumType() const;
    /// True for flag properties.
    bool isFlagType() const;

    /// The key names of an enumeration or flag property, in key order; empty for other types.
    const QStringList& enumNames() const;
    /// Exact, case-sensitive look-up of a key; value is left untouched when name is no key.
    bool enumNameValue(const QString& name, int& value) const;
    /// name is left untouched when no key has value.
    bool enumValueName(int value, QString& name) const;

private:
    void fillEnumeration() const;

    /// Views fill a record for every row they show but rarely ask an enumeration property for
    /// its type (looked up by name in the meta-type registry) or its keys, so those two are
    /// taken from m_property when first asked for. PendingType marks a type not yet taken.
    static constexpr int PendingType = -1;
    QMetaProperty m_property;
    QString m_name;
    QString m_typeName;
    mutable int m_type = 0;
    bool m_writable = false;
    bool m_enumType = false;
    bool m_flagType = false;
    mutable bool m_enumPending = false;
    mutable QStringList m_enumNames;
    mutable QMap<QString, int> m_enumNameValue;
    mutable QMap<int, QString> m_enumValueName;
};

/** \name Access by property index
 * With inherited true the index counts from the first property of the whole class chain (0 is
 * objectName); with inherited false it counts from the first property declared by the object's
 * own class. A null object or an index outside the properties gives the failure result.
 */
//@{

/// The number of properties the index runs over.
PLIVUIFOUNDATION_EXPORT int getNumProperties(const QObject* obj, bool inherited);
/// The names of those properties, in index order.
PLIVUIFOUNDATION_EXPORT QStringList getPropertyList(const QObject* obj, bool inherited);
/// Walks meta instead of obj's own meta-object, for example to list only a base class's properties.
PLIVUIFOUNDATION_EXPORT QStringList getPropertyList(const QObject* obj, bool inherited, const QMetaObject* meta);
/// The property's name.
PLIVUIFOUNDATION_EXPORT QString getPropertyName(const QObject* obj, int index, bool inherited);
/// The property's value type.
PLIVUIFOUNDATION_EXPORT VariantType getPropertyType(const QObject* obj, int index, bool inherited);
/// The property's declared type name.
PLIVUIFOUNDATION_EXPORT QString getPropertyTypeName(const QObject* obj, int index, bool inherited);
/// The property's present value.
PLIVUIFOUNDATION_EXPORT QVariant getPropertyValue(const QObject* obj, int index, bool inherited);
/// True for an enumeration or flag property.
PLIVUIFOUNDATION_EXPORT bool getPropertyValueIsEnum(const QObject* obj, int index, bool inherited);
/// True for a flag property.
PLIVUIFOUNDATION_EXPORT bool getPropertyValueIsFlag(const QObject* obj, int index, bool inherited);
/// Fills info; false (info untouched) for a bad index or a null info.
PLIVUIFOUNDATION_EXPORT bool getPropertyInfo(const QObject* obj, int index, PropInfo* info, bool inherited);
/// Sets `property` to the property's QMetaProperty.
PLIVUIFOUNDATION_EXPORT bool getMetaProperty(const QObject* obj, int index, bool inherited, QMetaProperty& property);
/// True for an enumeration or flag property. For a valid index whose property is no enumeration,
/// property is set and enumerator and isFlag are left untouched.
PLIVUIFOUNDATION_EXPORT bool getMetaPropertyEnum(const QObject* obj, int index, bool inherited,
                                                 QMetaProperty& property, QMetaEnum& enumerator, bool& isFlag);
/// Appends every key (under its own name) and its value, in key order; the lists are not cleared.
PLIVUIFOUNDATION_EXPORT bool getMetaPropertyEnumNameValues(const QObject* obj, int index, bool inherited,
                                                           QStringList& names, QList<int>& values);
/// Every key of an enumeration or flag property, in key order.
PLIVUIFOUNDATION_EXPORT QStringList getMetaPropertyEnumNames(const QObject* obj, int index, bool inherited);
/// The value of every key of an enumeration or flag property, in key order.
PLIVUIFOUNDATION_EXPORT QList<int> getMetaPropertyEnumValues(const QObject* obj, int index, bool inherited);
/// The enumerator's own name, for example "Alignment".
PLIVUIFOUNDATION_EXPORT QString getPropertyEnumName(const QObject* obj, int index, bool inherited);
/// The property's present value as key text: keys joined by "|" for flags, one key otherwise.
PLIVUIFOUNDATION_EXPORT QString getPropertyEnumValue(const QObject* obj, int index, bool inherited);
/// value is set to 0 first, then parsed as stringToEnumValue does.
PLIVUIFOUNDATION_EXPORT bool enumPropertyStringToValue(const QObject* obj, int index, bool inherited,
                                                       const QString& text, int& value);
/// text is set to the empty string first, then to the key text of value.
PLIVUIFOUNDATION_EXPORT bool enumPropertyValueToString(const QObject* obj, int index, bool inherited,
                                                       int value, QString& text);
/// Writes value without conversion; false for a read-only property.
PLIVUIFOUNDATION_EXPORT bool setPropertyValue(QObject* obj, int index, const QVariant& value, bool inherited);

//@}

/** \name Access by property name
 * Names are case-sensitive and searched through the whole class chain. A null object or an
 * empty or undeclared name gives false with the outputs untouched.
 */
//@{

/// Whether the object declares a property of that name.
PLIVUIFOUNDATION_EXPORT bool hasProperty(const QObject* obj, const QString& name);
/// Whether the object declares a writable property of that name.
PLIVUIFOUNDATION_EXPORT bool hasWritableProperty(const QObject* obj, const QString& name);
/// False (nothing written) also when info is null.
PLIVUIFOUNDATION_EXPORT bool getPropInfo(const QObject* obj, const QString& name, PropInfo* info);
/// Sets `value` to the property's present value.
PLIVUIFOUNDATION_EXPORT bool getProperty(const QObject* obj, const QString& name, QVariant& value);
/// As getProperty, but enumeration and flag values come back as their key text (a QString).
PLIVUIFOUNDATION_EXPORT bool getTclProperty(const QObject* obj, const QString& name, QVariant& value);

//@}

/** \name Enumeration and flag text
 * Key names are matched case-insensitively, without trimming; digits are never accepted.
 */
//@{

/// For a flag property, text is split at "|" and the bits of every part that names a key are ORed
/// into value (which is not reset); true when at least one part matched. For a plain enumeration
/// this is stringToEnumSubValue.
PLIVUIFOUNDATION_EXPORT bool stringToEnumValue(const QString& text, const QMetaProperty& property, int& value);
/// Sets value to -1, then to the value of the first key matching text; false when none matches.
PLIVUIFOUNDATION_EXPORT bool stringToEnumSubValue(const QString& text, const QMetaEnum& enumerator, int& value);
/// PropInfo::enumNameValue() of `info`.
PLIVUIFOUNDATION_EXPORT bool getPropInfoEnumNameValue(const PropInfo& info, const QString& name, int& value);
/// PropInfo::enumValueName() of `info`.
PLIVUIFOUNDATION_EXPORT bool getPropInfoEnumValueName(const PropInfo& info, int value, QString& name);

//@}

/** \name Value text
 * Points and sizes are written "x y", rectangles "{left bottom} {right top}", size policies
 * "HorizontalPolicy VerticalPolicy horizontalStretch verticalStretch", booleans "true"/"false",
 * real numbers in the fewest digits that read back exactly; other types use QVariant's own
 * string conversion. Reading takes the components in the same order and is lenient: they are
 * searched for in the text (blank-separated, braces optional), and a compound value needs only
 * one component that parses, the others counting as 0. Integers out of range do not parse.
 */
//@{

/// text is set to the empty string first; false when the value has no text form (user types
/// included: see userVariantToString).
PLIVUIFOUNDATION_EXPORT bool variantToString(const QVariant& value, QString& text);
/// The text form of `value`, empty when it has none.
PLIVUIFOUNDATION_EXPORT QString variantToString(const QVariant& value);
/// Reads text as a value of type. typeName is the property's type name; for user types it must
/// not be null and result must already hold a value of that type. current is the present value;
/// a QFont in current lets "+n" and "-n" change its pixel size by n. On failure result is untouched.
PLIVUIFOUNDATION_EXPORT bool stringToVariant(const QString& text, VariantType type, const char* typeName,
                                             QVariant& result, const QVariant& current);
/// The text of a registered user type whose QDataStream operator writes one QString.
PLIVUIFOUNDATION_EXPORT bool userVariantToString(const QVariant& value, QString& text);
/// Reads text into value through the stream operator of value's own type; value is untouched on failure.
PLIVUIFOUNDATION_EXPORT bool userVariantFromString(QVariant& value, const QString& text);
/// "Fixed", "Minimum", "MinimumExpanding", "Maximum", "Preferred", "Expanding", "Ignored", or
/// the number for any other value.
PLIVUIFOUNDATION_EXPORT QString policyToString(QSizePolicy::Policy policy);

//@}

/// Writes a writable property by name from its text form.
PLIVUIFOUNDATION_EXPORT bool setProperty(const QObject* obj, const QString& name, const QString& text);
/// Writes a writable property by name. A QString value is read as key text for enumeration and
/// flag properties and as the text form for other types; other values are written as they are.
PLIVUIFOUNDATION_EXPORT bool setProperty(const QObject* obj, const QString& name, const QVariant& value);
/// A string literal is text (without this, both overloads above would match).
inline bool setProperty(const QObject* obj, const QString& name, const char* text)
{
    return setProperty(obj, name, QString::fromUtf8(text));
}

} // namespace QUtil

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QUTIL_H
