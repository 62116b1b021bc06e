// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QUtil.h"
#include "PlivUiFoundation/PropertyView/QUtil_p.h"
#include "PlivUiFoundation/QtCompat_p.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QVarLengthArray>

#include <utility>

namespace QUtil {

// --- PropInfo -------------------------------------------------------------------------------

PropInfo::PropInfo() = default;
PropInfo::PropInfo(const PropInfo& other) = default;
PropInfo::PropInfo(PropInfo&& other) noexcept = default;
PropInfo& PropInfo::operator=(const PropInfo& other) = default;
PropInfo& PropInfo::operator=(PropInfo&& other) noexcept = default;
PropInfo::~PropInfo() = default;

// Copies the simple facts at once and puts off an enum's type id and key tables until they are
// asked for. It can be called again on a used object to describe another property.
void PropInfo::init(const QMetaProperty& property)
{
    m_property = property;
    m_name = QString::fromLatin1(property.name());
    m_typeName = pliv::QtCompat::propertyTypeName(property);
    m_writable = property.isWritable();
    m_enumType = property.isEnumType();
    m_flagType = property.isFlagType();
    m_type = m_enumType ? PendingType : int(pliv::QtCompat::propertyType(property));
    m_enumPending = m_enumType;
    // Without clearing, a reused object would mix the keys of the earlier property with the new
    // ones.
    m_enumNames.clear();
    m_enumNameValue.clear();
    m_enumValueName.clear();
}

void PropInfo::fillEnumeration() const
{
    // Reset first, so an enum without keys is also looked through only once.
    m_enumPending = false;
    const QMetaEnum enumerator = m_property.enumerator();
    const int count = enumerator.keyCount();
    m_enumNames.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Listed under the first key of the value, so that every listed key reads back.
        const int value = enumerator.value(i);
        // With keys A = 1 and B = 1, both positions give "A": the list then holds "A" twice, and
        // "B" cannot be looked up.
        const QString key = QString::fromLatin1(enumerator.valueToKey(value));
        m_enumNames.append(key);
        m_enumNameValue.insert(key, value);
        m_enumValueName.insert(value, key);
    }
}

QString PropInfo::name() const { return m_name; }

VariantType PropInfo::type() const
{
    // Resolved on the first call for an enum property and kept for later ones.
    if (m_type == PendingType)
        m_type = pliv::QtCompat::propertyType(m_property);
    return static_cast<VariantType>(m_type);
}

QString PropInfo::typeName() const { return m_typeName; }
bool PropInfo::isWritable() const { return m_writable; }
bool PropInfo::isEnumType() const { return m_enumType; }
bool PropInfo::isFlagType() const { return m_flagType; }

// The reference points into this object's cache, and a later init() empties that list.
const QStringList& PropInfo::enumNames() const
{
    if (m_enumPending)
        fillEnumeration();
    return m_enumNames;
}

// Looks for the exact name, case included, and leaves value untouched when there is none.
bool PropInfo::enumNameValue(const QString& name, int& value) const
{
    if (m_enumPending)
        fillEnumeration();
    const auto it = m_enumNameValue.constFind(name);
    if (it == m_enumNameValue.constEnd())
        return false;
    value = it.value();
    return true;
}

// Finds single keys only: with keys 1 and 2, the combined flag value 3 has no entry unless a key
// is declared for it.
bool PropInfo::enumValueName(int value, QString& name) const
{
    if (m_enumPending)
        fillEnumeration();
    const auto it = m_enumValueName.constFind(value);
    if (it == m_enumValueName.constEnd())
        return false;
    name = it.value();
    return true;
}

// --- Resolving properties ------------------------------------------------------------------

namespace {

// Turns an index into a property for the index-based functions below. When inherited is false, the
// index counts from the first property of the object's own class; a null object or an index out of
// range gives false and leaves property untouched.
bool propertyAt(const QObject* obj, int index, bool inherited, QMetaProperty& property)
{
    if (!obj || index < 0)
        return false;
    const QMetaObject* meta = obj->metaObject();
    if (!meta)
        return false;
    const int count = meta->propertyCount();
    if (!inherited) {
        // Compared before adding so that a huge own index cannot overflow.
        const int offset = meta->propertyOffset();
        // With 10 properties and an offset of 7, own indexes 0 to 2 are valid: 2 becomes 9, and 3
        // is refused.
        if (index >= count - offset)
            return false;
        index += offset;
    } else if (index >= count) {
        return false;
    }
    property = meta->property(index);
    return true;
}

// When the property exists but is no enum, the answer is false although property has been filled.
// Flag properties pass, as Qt counts them as enum types too.
bool enumPropertyAt(const QObject* obj, int index, bool inherited, QMetaProperty& property)
{
    return propertyAt(obj, index, inherited, property) && property.isEnumType();
}

QString keyText(const QMetaEnum& enumerator, bool isFlag, int value)
{
    // Flags give their keys joined by "|". A plain value without a key makes valueToKey return
    // null, which QByteArray turns into empty text.
    return QString::fromLatin1(isFlag ? enumerator.valueToKeys(value) : QByteArray(enumerator.valueToKey(value)));
}

QString keyTextOfProperty(const QMetaProperty& property, int value)
{
    return keyText(property.enumerator(), property.isFlagType(), value);
}

// Does the Latin-1 key, lower-cased, equal the already lower-cased text?
bool keyEqualsLowered(const char* key, QStringView lowered)
{
    if (!key)
        return false;
    for (const QChar c : lowered) {
        // The cast to uchar keeps characters above 0x7f from turning negative before they become a
        // QChar.
        if (*key == '\0' || QChar(uchar(*key)).toLower() != c)
            return false;
        ++key;
    }
    // The key has to end as well, or "le" would match "Left".
    return *key == '\0';
}

// The value of the first key position whose value's first key matches lowered.
bool matchKey(const QMetaEnum& enumerator, QStringView lowered, int& value)
{
    const int count = enumerator.keyCount();
    for (int i = 0; i < count; ++i) {
        const int v = enumerator.value(i);
        // Each value is compared under its first key, so a second key with the same value is not
        // found by its own name.
        if (keyEqualsLowered(enumerator.valueToKey(v), lowered)) {
            value = v;
            return true;
        }
    }
    return false;
}

} // namespace

namespace Private {

// Looks a property up by name for the name-based functions; property changes only when the answer
// is true.
bool findProperty(const QObject* obj, const QString& name, QMetaProperty& property)
{
    if (!obj || name.isEmpty())
        return false;
    const QMetaObject* meta = obj->metaObject();
    if (!meta)
        return false;
    // The Latin-1 form on the stack: this runs for every row a view shows. A name with an
    // embedded NUL would otherwise be cut short and find a different property.
    QVarLengthArray<char, 64> latin1(name.size() + 1);
    for (int i = 0; i < name.size(); ++i) {
        const ushort u = name.at(i).unicode();
        if (u == 0)
            return false;
        // No property declared in C++ has a "?" in its name, so a character outside Latin-1 makes
        // the lookup fail instead of hitting a similar name.
        latin1[i] = u > 0xff ? '?' : char(u);
    }
    latin1[name.size()] = '\0';
    // The search starts at the most derived class, so a redeclared property hides the base class's
    // one.
    const int index = meta->indexOfProperty(latin1.constData());
    if (index < 0)
        return false;
    property = meta->property(index);
    return true;
}

bool readProperty(const QObject* obj, const QString& name, ValueForm form, QVariant& value)
{
    QMetaProperty property;
    if (!findProperty(obj, name, property))
        return false;
    value = pliv::QtCompat::readProperty(property, obj);
    if (form == ValueForm::KeyText && property.isEnumType())
        value = keyTextOfProperty(property, value.toInt());
    return true;
}

bool isResettable(const QObject* obj, const QString& name)
{
    QMetaProperty property;
    return findProperty(obj, name, property) && property.isResettable();
}

bool resetProperty(QObject* obj, const QString& name)
{
    QMetaProperty property;
    return findProperty(obj, name, property) && property.isResettable() && property.reset(obj);
}

} // namespace Private

// --- Access by property index ---------------------------------------------------------------

int getNumProperties(const QObject* obj, bool inherited)
{
    const QMetaObject* meta = obj ? obj->metaObject() : nullptr;
    if (!meta)
        return 0;
    // propertyOffset() is the number of inherited properties, so the difference counts the class's
    // own.
    return inherited ? meta->propertyCount() : meta->propertyCount() - meta->propertyOffset();
}

QStringList getPropertyList(const QObject* obj, bool inherited)
{
    return obj ? getPropertyList(obj, inherited, obj->metaObject()) : QStringList();
}

QStringList getPropertyList(const QObject* obj, bool inherited, const QMetaObject* meta)
{
    QStringList names;
    // The object is only checked for null: the names come from meta, which may also be that of a
    // base class.
    if (!obj || !meta)
        return names;
    const int count = meta->propertyCount();
    // Inherited properties come first in the index order, so a class's own ones start at the
    // offset.
    const int first = inherited ? 0 : meta->propertyOffset();
    names.reserve(count - first);
    for (int i = first; i < count; ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}

QString getPropertyName(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) ? QString::fromLatin1(property.name()) : QString();
}

VariantType getPropertyType(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) ? pliv::QtCompat::propertyType(property)
                                                       : VariantType(QMetaType::UnknownType);
}

QString getPropertyTypeName(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) ? pliv::QtCompat::propertyTypeName(property) : QString();
}

QVariant getPropertyValue(const QObject* obj, int index, bool inherited)
{
    // Read through the addressed property itself, so that a derived property of the same name
    // cannot answer for a base class's one.
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) ? pliv::QtCompat::readProperty(property, obj) : QVariant();
}

bool getPropertyValueIsEnum(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) && property.isEnumType();
}

bool getPropertyValueIsFlag(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    return propertyAt(obj, index, inherited, property) && property.isFlagType();
}

bool getPropertyInfo(const QObject* obj, int index, PropInfo* info, bool inherited)
{
    QMetaProperty property;
    // On failure info keeps what it described before.
    if (!info || !propertyAt(obj, index, inherited, property))
        return false;
    info->init(property);
    return true;
}

bool getMetaProperty(const QObject* obj, int index, bool inherited, QMetaProperty& property)
{
    return propertyAt(obj, index, inherited, property);
}

// Hands out the property together with its enumerator; isFlag tells whether values may combine
// several keys. The enumerator and isFlag stay unchanged on failure.
bool getMetaPropertyEnum(const QObject* obj, int index, bool inherited, QMetaProperty& property,
                         QMetaEnum& enumerator, bool& isFlag)
{
    if (!enumPropertyAt(obj, index, inherited, property))
        return false;
    enumerator = property.enumerator();
    isFlag = property.isFlagType();
    return true;
}

bool getMetaPropertyEnumNameValues(const QObject* obj, int index, bool inherited, QStringList& names,
                                   QList<int>& values)
{
    QMetaProperty property;
    if (!enumPropertyAt(obj, index, inherited, property))
        return false;
    const QMetaEnum enumerator = property.enumerator();
    const int count = enumerator.keyCount();
    // The lists are appended to and not replaced, so entries already there count towards the size.
    names.reserve(names.size() + count);
    values.reserve(values.size() + count);
    for (int i = 0; i < count; ++i) {
        // Lists each key under its own name, also when two share a value, unlike
        // PropInfo::enumNames().
        names.append(QString::fromLatin1(enumerator.key(i)));
        values.append(enumerator.value(i));
    }
    return true;
}

QStringList getMetaPropertyEnumNames(const QObject* obj, int index, bool inherited)
{
    QStringList names;
    QMetaProperty property;
    if (!enumPropertyAt(obj, index, inherited, property))
        return names;
    const QMetaEnum enumerator = property.enumerator();
    const int count = enumerator.keyCount();
    names.reserve(count);
    // Uses the same key order as getMetaPropertyEnumValues, so name i belongs to value i.
    for (int i = 0; i < count; ++i)
        names.append(QString::fromLatin1(enumerator.key(i)));
    return names;
}

QList<int> getMetaPropertyEnumValues(const QObject* obj, int index, bool inherited)
{
    QList<int> values;
    QMetaProperty property;
    if (!enumPropertyAt(obj, index, inherited, property))
        return values;
    const QMetaEnum enumerator = property.enumerator();
    const int count = enumerator.keyCount();
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(enumerator.value(i));
    return values;
}

QString getPropertyEnumName(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    // This is the name of the enumeration type, not the key of the current value.
    return enumPropertyAt(obj, index, inherited, property) ? QString::fromLatin1(property.enumerator().name())
                                                           : QString();
}

QString getPropertyEnumValue(const QObject* obj, int index, bool inherited)
{
    QMetaProperty property;
    if (!enumPropertyAt(obj, index, inherited, property))
        return QString();
    // The current value is read as an int and turned into its key, or into keys joined by "|" for
    // a flag.
    return keyTextOfProperty(property, pliv::QtCompat::readProperty(property, obj).toInt());
}

bool enumPropertyStringToValue(const QObject* obj, int index, bool inherited, const QString& text, int& value)
{
    // Flag parsing adds bits to what value holds, so it has to start at zero. If a plain enum's
    // text matches no key, value ends up as -1.
    value = 0;
    QMetaProperty property;
    return enumPropertyAt(obj, index, inherited, property) && stringToEnumValue(text, property, value);
}

bool enumPropertyValueToString(const QObject* obj, int index, bool inherited, int value, QString& text)
{
    text.clear();
    QMetaProperty property;
    if (!enumPropertyAt(obj, index, inherited, property))
        return false;
    // True only says that the property is an enum; for a plain value without a key the text is
    // empty.
    text = keyTextOfProperty(property, value);
    return true;
}

bool setPropertyValue(QObject* obj, int index, const QVariant& value, bool inherited)
{
    QMetaProperty property;
    // Read-only properties are refused before a write is tried; after that the answer is that of
    // QMetaProperty::write.
    if (!propertyAt(obj, index, inherited, property) || !property.isWritable())
        return false;
    return property.write(obj, value);
}

// --- Access by property name ----------------------------------------------------------------

bool hasProperty(const QObject* obj, const QString& name)
{
    QMetaProperty property;
    return Private::findProperty(obj, name, property);
}

bool hasWritableProperty(const QObject* obj, const QString& name)
{
    QMetaProperty property;
    return Private::findProperty(obj, name, property) && property.isWritable();
}

bool getPropInfo(const QObject* obj, const QString& name, PropInfo* info)
{
    QMetaProperty property;
    if (!info || !Private::findProperty(obj, name, property))
        return false;
    info->init(property);
    return true;
}

bool getProperty(const QObject* obj, const QString& name, QVariant& value)
{
    return Private::readProperty(obj, name, Private::ValueForm::Plain, value);
}

bool getTclProperty(const QObject* obj, const QString& name, QVariant& value)
{
    return Private::readProperty(obj, name, Private::ValueForm::KeyText, value);
}

// --- Enumeration and flag text --------------------------------------------------------------

bool stringToEnumValue(const QString& text, const QMetaProperty& property, int& value)
{
    const QMetaEnum enumerator = property.enumerator();
    if (!property.isFlagType())
        return stringToEnumSubValue(text, enumerator, value);

    // The parts below are views into this string, so it has to outlive the loop.
    const QString lowered = text.toLower();
    bool matched = false;
    const QList<QStringView> parts = QStringView(lowered).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // With Left = 1 and Top = 4, "left|TOP" gives 5. Parts are compared as they stand, spaces
    // included; unknown ones are skipped, and one match is enough for true.
    for (const QStringView part : parts) {
        int bits = 0;
        if (matchKey(enumerator, part, bits)) {
            // Bits are added to the value passed in, so the caller sets it to zero for a fresh
            // result.
            value |= bits;
            matched = true;
        }
    }
    return matched;
}

bool stringToEnumSubValue(const QString& text, const QMetaEnum& enumerator, int& value)
{
    // Text that matches no key leaves -1 behind; as a key may have that value too, only the return
    // value tells them apart.
    value = -1;
    return matchKey(enumerator, text.toLower(), value);
}

// Gives the exact, case-sensitive lookup of PropInfo, whereas stringToEnumSubValue ignores case.
bool getPropInfoEnumNameValue(const PropInfo& info, const QString& name, int& value)
{
    return info.enumNameValue(name, value);
}

bool getPropInfoEnumValueName(const PropInfo& info, int value, QString& name)
{
    return info.enumValueName(value, name);
}

} // namespace QUtil
