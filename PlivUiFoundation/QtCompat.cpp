// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/QtCompat_p.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

#include <array>
#include <climits>

namespace pliv {
namespace QtCompat {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

namespace {

// Gives a Qt 6 build the answers of Qt 5 when values are compared, converted, named or written as
// text; a Qt 5 build passes the questions on to Qt. With Qt 6, equal is the centre of the
// comparisons: findComboData asks it about one entry after another, and it converts values of
// different types through hasText and toString, the same functions other callers use for text.
// Fonts have their own text form in both directions, written by fontText and read back through
// fromText. No state is kept between calls, so they may come in any order.
bool declaredInClassChain(const QMetaObject* meta, const char* scope)
{
    for (; meta; meta = meta->superClass()) {
        // The names are compared as text, since the scope string need not be the same pointer as
        // the class name.
        if (qstrcmp(meta->className(), scope) == 0)
            return true;
    }
    return false;
}

// Qt 5's named weights, one for each hundred of Qt 6's weights from 100 to 900.
constexpr std::array<int, 9> LegacyWeights{0, 12, 25, 50, 57, 63, 75, 81, 87};

int legacyWeight(int weight)
{
    // Rounds to the nearest hundred and clamps to the table: 400 gives step 4 and so 50, 450 gives
    // step 5 and so 57. A weight of 1 would give step 0 and 1000 step 10, both outside the table
    // without the clamp.
    const int step = qBound(1, (weight + 50) / 100, int(LegacyWeights.size()));
    return LegacyWeights[size_t(step - 1)];
}

// Qt 6 reads the fonts Qt 5 writes, but not the nine fields of Qt 5's oldest form, which has
// neither the pixel size nor a style but an italic flag where the style is.
QString currentFontDescription(const QString& text, int fields)
{
    if (fields != 9)
        return text;
    QStringList parts = text.split(QLatin1Char(','));
    // The new field goes third, after family and point size, and makes ten fields; -1 is Qt's
    // pixel size for a font measured in points.
    parts.insert(2, QStringLiteral("-1"));
    return parts.join(QLatin1Char(','));
}

QFont fontFromText(const QString& text)
{
    // Qt 5 reads a font from any text: a description it cannot read leaves the default font.
    const int fields = int(text.count(QLatin1Char(','))) + 1;
    QFont font;
    // One or two fields are a family with an optional point size, ten are the full form and eleven
    // add a style name. With any other count font keeps its default value.
    if (fields <= 2 || (fields >= 9 && fields <= 11))
        font.fromString(currentFontDescription(text, fields));
    return font;
}

// Qt 6 also reads a time from the hour alone ("12", "12.5"); Qt 5 wants minutes too.
bool hasMinutes(QStringView time)
{
    // An empty time passes, which leaves the decision to the conversion itself.
    return time.isEmpty() || time.contains(QLatin1Char(':'));
}

bool isNumber(int type)
{
    // Bool and the small character types count as numbers, so true equals an int 1. QChar does not
    // and takes the converting path in equal.
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isReal(int type)
{
    return type == QMetaType::Float || type == QMetaType::Double;
}

bool isWide(int type)
{
    // Long and ULong count as wide even on platforms where long has 32 bits.
    return type == QMetaType::Long || type == QMetaType::ULong || type == QMetaType::LongLong
           || type == QMetaType::ULongLong;
}

bool isUnsigned(int type)
{
    // UChar and UShort are left out because C++ promotes them to int before it compares.
    return type == QMetaType::UInt || type == QMetaType::ULong || type == QMetaType::ULongLong;
}

// Numbers of two types compare as C++ compares them: reals as reals (here fuzzily), whole
// numbers after the usual arithmetic conversions.
bool equalNumbers(const QVariant& left, const QVariant& right)
{
    const int leftType = left.userType();
    const int rightType = right.userType();
    // The tolerance is relative to the smaller of the two magnitudes, so zero matches nothing but
    // zero.
    if (isReal(leftType) || isReal(rightType))
        return qFuzzyCompare(left.toDouble(), right.toDouble());
    const bool wide = isWide(leftType) || isWide(rightType);
    // An unsigned type decides only if it is as wide as the comparison. An Int of -1 equals a UInt
    // of 4294967295, because both are read as unsigned; a LongLong of -1 does not, because the
    // UInt fits into the signed 64-bit type.
    const auto unsignedOf = [wide](int type) { return isUnsigned(type) && (wide == isWide(type)); };
    if (unsignedOf(leftType) || unsignedOf(rightType))
        return wide ? left.toULongLong() == right.toULongLong() : left.toUInt() == right.toUInt();
    return wide ? left.toLongLong() == right.toLongLong() : left.toInt() == right.toInt();
}

// right as a value of type, as Qt 5 converts it for a comparison.
bool convertForComparison(QVariant& right, int type)
{
    if (type == QMetaType::QString) {
        // Text has its own rule here, because Qt 6's conversion would accept more types and write
        // fonts in another form.
        if (!hasText(right))
            return false;
        right = toString(right);
        return true;
    }
    // A failed convert can still change right, so callers pass a copy they can spare.
    return canConvert(right, type) && convert(right, type);
}

} // namespace

bool equal(const QVariant& left, const QVariant& right)
{
    const int leftType = left.userType();
    const int rightType = right.userType();
    // Two doubles of 0.1 + 0.2 and 0.3 are equal here, though Qt 6's own operator tells them
    // apart.
    if (leftType == rightType)
        return isReal(leftType) ? qFuzzyCompare(left.toDouble(), right.toDouble()) : left == right;
    if (isNumber(leftType) && isNumber(rightType))
        return equalNumbers(left, right);
    // Converted values compare exactly, reals included. When right cannot take left's type,
    // left is given right's.
    QVariant converted(right);
    // Left's type has priority, so the order of the arguments can change the answer: an int 5
    // equals the text "05", which converts to 5, but the text "05" does not equal an int 5, which
    // converts to "5".
    if (convertForComparison(converted, leftType))
        return left == converted;
    // Filled afresh, because the failed attempt may have altered the copy of right.
    converted = left;
    return convertForComparison(converted, rightType) && converted == right;
}

int findComboData(const QComboBox& combo, const QVariant& value)
{
    for (int i = 0; i < combo.count(); ++i) {
        // The wanted value stands on the left, so an entry's data is first converted to its type;
        // swapping the two could change the result. The first match wins.
        if (equal(value, combo.itemData(i, Qt::UserRole)))
            return i;
    }
    return -1;
}

QString propertyTypeName(const QMetaProperty& property)
{
    if (!property.isEnumType())
        return QString::fromLatin1(property.typeName());
    const QMetaEnum enumerator = property.enumerator();
    const QString name = QString::fromLatin1(enumerator.name());
    // For a property of type Qt::Alignment the name is "Alignment" and the scope "Qt". No class in
    // the chain is called Qt, so the scope is put in front.
    if (declaredInClassChain(property.enclosingMetaObject(), enumerator.scope()))
        return name;
    return QString::fromLatin1(enumerator.scope()) + QLatin1String("::") + name;
}

bool hasText(const QVariant& value)
{
    switch (value.userType()) {
    // Refused whatever Qt 6 would answer. When equal meets one of these beside a text, it
    // therefore converts the text to the other type. toString makes no such check itself.
    case QMetaType::QStringList:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::QCborSimpleType:
        return false;
    default:
        return value.canConvert(QMetaType(QMetaType::QString));
    }
}

QString toString(const QVariant& value)
{
    // QVariant would write the font in Qt 6's longer form, with weights on the new scale.
    if (value.userType() == QMetaType::QFont)
        return fontText(value.value<QFont>());
    return value.toString();
}

QString fontText(const QFont& font)
{
    // Readers find the fields by position, so their order and number are fixed. A plain 9 point
    // font gives "Sans,9,-1,5,50,0,0,0,0,0", where weight 400 has become 50.
    QStringList fields{font.family(),
                       QString::number(font.pointSizeF()),
                       QString::number(font.pixelSize()),
                       QString::number(int(font.styleHint())),
                       QString::number(legacyWeight(font.weight())),
                       QString::number(int(font.style())),
                       QString::number(int(font.underline())),
                       QString::number(int(font.strikeOut())),
                       QString::number(int(font.fixedPitch())),
                       QStringLiteral("0")};
    // Left out when empty, because the number of fields tells a reader whether a style name
    // follows.
    if (!font.styleName().isEmpty())
        fields.append(font.styleName());
    return fields.join(QLatin1Char(','));
}

bool fromText(const QString& text, int type, QVariant& result)
{
    switch (type) {
    case QMetaType::QFont:
        // Succeeds for any text, as an unreadable description yields the default font.
        result = fontFromText(text);
        return true;
    case QMetaType::QVariantList:
        return false;
    case QMetaType::Float: {
        // QString::toFloat refuses what lies outside a float's range, as Qt 5's conversion does.
        bool ok = false;
        const float value = text.toFloat(&ok);
        if (ok)
            result = value;
        return ok;
    }
    case QMetaType::QTime:
        if (!hasMinutes(text))
            return false;
        break;
    case QMetaType::QDateTime: {
        // Only what follows the first T must have minutes; text without a T, such as a date alone,
        // goes straight to the conversion.
        const qsizetype separator = text.indexOf(QLatin1Char('T'));
        if (separator >= 0 && !hasMinutes(QStringView(text).mid(separator + 1)))
            return false;
        break;
    }
    default:
        break;
    }
    QVariant value(text);
    // canConvert judges the pair of types and convert this particular text: for int, "abc" passes
    // the first and fails the second. Both work on a local value, which keeps result unchanged on
    // failure.
    if (!canConvert(value, type) || !convert(value, type))
        return false;
    result = std::move(value);
    return true;
}

int typeFromQt5Number(int qt5Type)
{
    struct Renumbered
    {
        int qt5;
        int current;
    };
    static constexpr Renumbered renumbered[] = {
        {64, QMetaType::QFont}, {65, QMetaType::QPixmap}, {66, QMetaType::QBrush}, {67, QMetaType::QColor}, {68, QMetaType::QPalette}, {69, QMetaType::QIcon}, {70, QMetaType::QImage}, {71, QMetaType::QPolygon}, {72, QMetaType::QRegion}, {73, QMetaType::QBitmap}, {74, QMetaType::QCursor}, {75, QMetaType::QKeySequence}, {76, QMetaType::QPen}, {77, QMetaType::QTextLength}, {78, QMetaType::QTextFormat}, {80, QMetaType::QTransform}, {81, QMetaType::QMatrix4x4}, {82, QMetaType::QVector2D}, {83, QMetaType::QVector3D}, {84, QMetaType::QVector4D}, {85, QMetaType::QQuaternion}, {86, QMetaType::QPolygonF}, {87, QMetaType::QColorSpace}, {121, QMetaType::QSizePolicy},
        // Qt 5 had QRegExp and QMatrix; the numbers Qt 6 added name nothing in Qt 5.
        {27, QMetaType::UnknownType},
        {79, QMetaType::UnknownType},
        {56, QMetaType::UnknownType},
        {57, QMetaType::UnknownType},
        {58, QMetaType::UnknownType}};
    // The table comes before the range rules below, so a number marked unknown cannot slip through
    // to the unchanged return at the end.
    for (const Renumbered& entry : renumbered) {
        if (entry.qt5 == qt5Type)
            return entry.current;
    }
    constexpr int Qt5User = 1024;
    // User types are shifted by the distance between the two starting numbers. QMetaType::User is
    // 65536 in Qt 6, so 1024 becomes 65536 and 1030 becomes 65542. The limit is tested before the
    // addition, which could otherwise overflow int; numbers beyond it become unknown.
    if (qt5Type >= Qt5User)
        return qt5Type <= INT_MAX - (QMetaType::User - Qt5User) ? qt5Type - Qt5User + QMetaType::User
                                                                : int(QMetaType::UnknownType);
    return qt5Type;
}

#else // Qt 5: the answers are Qt's own.

QString propertyTypeName(const QMetaProperty& property)
{
    return QString::fromLatin1(property.typeName());
}

bool hasText(const QVariant& value)
{
    return value.canConvert(QMetaType::QString);
}

QString toString(const QVariant& value)
{
    return value.toString();
}

QString fontText(const QFont& font)
{
    return font.toString();
}

bool fromText(const QString& text, int type, QVariant& result)
{
    QVariant value(text);
    // The conversion runs on a local value, so result stays as it was when either step fails.
    if (!value.canConvert(type) || !value.convert(type))
        return false;
    result = std::move(value);
    return true;
}

int typeFromQt5Number(int qt5Type)
{
    return qt5Type;
}

bool equal(const QVariant& left, const QVariant& right)
{
    return left == right;
}

int findComboData(const QComboBox& combo, const QVariant& value)
{
    // MatchExactly compares the data as variants and not as strings.
    return combo.findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

#endif

} // namespace QtCompat
} // namespace pliv
