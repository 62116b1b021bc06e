// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewTextCheck_p.h"

#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QMetaType>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

namespace QPropertyViewTextCheck {

namespace {

// Blank as the text conversions take it (QRegExp's \s).
bool isBlank(QChar c)
{
    return c.isSpace();
}

bool isBrace(QChar c)
{
    return c == QLatin1Char('{') || c == QLatin1Char('}');
}

// The runs of text between blanks (and, with bracesApart, the braces, each a part of its own)
// into parts; the number of parts, or most + 1 when there are more.
int split(const QString& text, QStringView* parts, int most, bool bracesApart)
{
    // The parts are views into this buffer, so text must outlive them and stay unchanged while
    // they are used.
    const QChar* data = text.constData();
    const int size = int(text.size());
    int found = 0;
    for (int i = 0; i < size;) {
        if (isBlank(data[i])) {
            ++i;
            continue;
        }
        // Tested only when another part begins, before it is stored: the array needs just most
        // slots, and trailing blanks do not count as a part.
        if (found == most)
            return most + 1;
        const int start = i;
        if (bracesApart && isBrace(data[i])) {
            ++i;
        } else {
            // The character at start is neither a blank nor a brace to be set apart, so the run
            // takes at least one character and the outer loop always moves on.
            while (i < size && !isBlank(data[i]) && !(bracesApart && isBrace(data[i])))
                ++i;
        }
        parts[found++] = QStringView(data + start, i - start);
    }
    return found;
}

bool parse(QStringView text, int& number)
{
    bool ok = false;
    // Fails on an overflow as well as on stray characters, so "3000000000" is refused and not cut
    // to fit.
    number = text.toInt(&ok, 10);
    return ok;
}

bool parse(QStringView text, qreal& number)
{
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && qIsFinite(number);
}

// The type of numbers picks the parse() overload. On failure some numbers may already be set, so
// callers must drop them all.
template <typename Number>
bool parseAll(const QStringView* parts, int count, Number* numbers)
{
    for (int i = 0; i < count; ++i) {
        if (!parse(parts[i], numbers[i]))
            return false;
    }
    return true;
}

template <typename Pair, typename Number>
bool readPair(const QString& text, Pair& pair)
{
    QStringView parts[2];
    Number numbers[2];
    // "1 2 3" makes split() return 3, one more than asked for, so a surplus part is refused and
    // not ignored. pair is assigned only after both numbers have parsed.
    if (split(text, parts, 2, false) != 2 || !parseAll(parts, 2, numbers))
        return false;
    pair = Pair(numbers[0], numbers[1]);
    return true;
}

// "{a b} {c d}" or "a b c d", into a, b, c, d.
template <typename Number>
bool readFour(const QString& text, Number* numbers)
{
    // Eight slots hold the longest form: "{1 2} {3 4}" splits into four braces and four numbers.
    QStringView parts[8];
    const int found = split(text, parts, 8, true);
    // Four parts that include a brace, such as "{1 2}", also come here and fail in parseAll(), as
    // a brace is no number.
    if (found == 4)
        return parseAll(parts, 4, numbers);
    const auto is = [&](int i, char brace) { return parts[i].size() == 1 && parts[i].front() == QLatin1Char(brace); };
    // The count is tested first, because the slots past found hold no part to look at.
    if (found != 8 || !is(0, '{') || !is(3, '}') || !is(4, '{') || !is(7, '}'))
        return false;
    const QStringView numberParts[4] = {parts[1], parts[2], parts[5], parts[6]};
    return parseAll(numberParts, 4, numbers);
}

// The text holds left, bottom, right and top, in the order rectangles are written.
template <typename Rect, typename Number>
bool readRectangle(const QString& text, Rect& rect)
{
    Number numbers[4];
    if (!readFour(text, numbers))
        return false;
    rect = Rect();
    // setCoords() takes left, top, right, bottom, so the second and fourth numbers change places.
    // "{0 10} {20 0}" gives left 0, top 0, right 20 and bottom 10.
    rect.setCoords(numbers[0], numbers[3], numbers[2], numbers[1]);
    return true;
}

// A policy word in any letter case; letters outside ASCII never match, as in the text
// conversions.
bool readPolicy(QStringView word, QSizePolicy::Policy& policy)
{
    static const QSizePolicy::Policy policies[] = {
        QSizePolicy::Fixed, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding, QSizePolicy::Maximum,
        QSizePolicy::Preferred, QSizePolicy::Expanding, QSizePolicy::Ignored};
    const auto lower = [](QChar c) {
        const ushort u = c.unicode();
        return u >= 'A' && u <= 'Z' ? ushort(u + ('a' - 'A')) : u;
    };
    for (const QSizePolicy::Policy candidate : policies) {
        const QString name = QUtil::policyToString(candidate);
        // Equal lengths keep name[i] in range in the loop below and rule out a word that is only
        // the beginning of a policy name.
        if (name.size() != word.size())
            continue;
        bool same = true;
        for (int i = 0; same && i < int(word.size()); ++i)
            same = word[i].unicode() < 0x80 && lower(word[i]) == lower(name[i]);
        if (same) {
            policy = candidate;
            return true;
        }
    }
    return false;
}

bool readStretch(QStringView part, int& stretch)
{
    // These are the limits of a QSizePolicy stretch. Testing them here refuses 256 before it
    // reaches the setters.
    return parse(part, stretch) && stretch >= 0 && stretch <= 255;
}

// "+n" or "-n": the change of the present font's size that the text conversions make.
bool readRelativeFont(const QString& text, const QVariant& current, QFont& font)
{
    int change = 0;
    QVariant read;
    // The parsed change only proves that a whole number follows the sign. The new font comes from
    // the text conversion, which gets the full text and the present font.
    if (!parse(QStringView(text).mid(1), change) || !QUtil::stringToVariant(text, QUtil::VariantType(QMetaType::QFont), "QFont", read, current))
        return false;
    font = read.value<QFont>();
    return true;
}

bool isFontNumber(const QString& field, int index, int count)
{
    // Field 1, the point size, may have a fraction; the other fields given here must be whole
    // numbers.
    if (index != 1) {
        int number = 0;
        return parse(field, number);
    }
    // The point size: what the font would ignore is refused; -1 stands for a pixel size.
    qreal size = 0;
    // -1 passes only where a pixel size field follows: "Arial,-1" is refused, while a description
    // of ten fields may have it.
    return parse(field, size) && (size > 0 || (count >= 10 && size == -1));
}

// Reads text with one of the readers below into a value of type T.
template <typename T, typename Reader>
bool readInto(Reader reader, const QString& text, QVariant& value)
{
    // Reading into a local first leaves value untouched when the reader fails.
    T read;
    if (!reader(text, read))
        return false;
    value = QVariant::fromValue(read);
    return true;
}

// Reads text with one of QString's number readers, which report in their last but one argument.
template <typename Number>
bool readWith(Number (QString::*reader)(bool*, int) const, const QString& text, QVariant& value)
{
    bool ok = false;
    // Base 10 refuses "0x10". The reader also checks the range of its type, so toShort() fails on
    // "40000".
    const Number number = (text.*reader)(&ok, 10);
    if (ok)
        value = QVariant::fromValue(number);
    return ok;
}

template <typename Real>
bool readRealWith(Real (QString::*reader)(bool*) const, const QString& text, QVariant& value)
{
    bool ok = false;
    const Real number = (text.*reader)(&ok);
    if (!ok || !qIsFinite(number))
        return false;
    // The stored type is exactly Real, so a float property gets a float and not a double.
    value = QVariant::fromValue(number);
    return true;
}

} // namespace

bool isChecked(int type)
{
    // Keep this list in step with read() and readNumber(): a type named only here would have every
    // text refused, since readNumber() ends in false for types it does not know.
    switch (type) {
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSizePolicy:
    case QMetaType::QFont:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return type >= QMetaType::User;
    }
}

bool readPoint(const QString& text, QPoint& point)
{
    // The second template argument chooses the number parser: with int "1.5 2" is refused, while
    // readPointF() takes it.
    return readPair<QPoint, int>(text, point);
}

bool readPointF(const QString& text, QPointF& point)
{
    return readPair<QPointF, qreal>(text, point);
}

bool readSize(const QString& text, QSize& size)
{
    return readPair<QSize, int>(text, size);
}

bool readSizeF(const QString& text, QSizeF& size)
{
    return readPair<QSizeF, qreal>(text, size);
}

bool readRect(const QString& text, QRect& rect)
{
    return readRectangle<QRect, int>(text, rect);
}

bool readRectF(const QString& text, QRectF& rect)
{
    return readRectangle<QRectF, qreal>(text, rect);
}

bool readSizePolicy(const QString& text, QSizePolicy& policy)
{
    // Parted by spaces alone, as the text conversions part it.
    QStringView parts[4];
    int found = 0;
    const int size = int(text.size());
    for (int start = 0, end = 0; start < size; start = end + 1) {
        // The last word has no space after it, so its end is the text's size; start then becomes
        // size + 1 and the loop ends.
        end = int(text.indexOf(QLatin1Char(' '), start));
        if (end < 0)
            end = size;
        // Two spaces in a row, or a leading one, give an empty word, which is skipped.
        if (end == start)
            continue;
        // A fifth word is refused before it could be stored past the array.
        if (found == 4)
            return false;
        parts[found++] = QStringView(text).mid(start, end - start);
    }
    QSizePolicy::Policy horizontal = QSizePolicy::Fixed;
    QSizePolicy::Policy vertical = QSizePolicy::Fixed;
    int horizontalStretch = 0;
    int verticalStretch = 0;
    // The order of the tests keeps unset parts from being read. With three words the third is the
    // horizontal stretch, and the vertical one stays 0.
    if (found < 2 || !readPolicy(parts[0], horizontal) || !readPolicy(parts[1], vertical)
        || (found > 2 && !readStretch(parts[2], horizontalStretch))
        || (found > 3 && !readStretch(parts[3], verticalStretch)))
        return false;
    policy = QSizePolicy(horizontal, vertical);
    policy.setHorizontalStretch(horizontalStretch);
    policy.setVerticalStretch(verticalStretch);
    return true;
}

bool readFont(const QString& text, const QVariant& current, QFont& font)
{
    // The sign has this meaning only when current holds a font. Otherwise the text goes on to be
    // read as a description.
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        if (current.userType() == QMetaType::QFont)
            return readRelativeFont(text, current, font);
    }
    const QString description = text.trimmed();
    const QStringList fields = description.split(QLatin1Char(','));
    const int count = int(fields.size());
    // Only 1, 2, 10 or 11 fields pass. split() returns at least one field, so first() is valid
    // even for an empty text, which is then refused for its empty family.
    if ((count > 2 && count < 10) || count > 11 || fields.first().trimmed().isEmpty())
        return false;
    // An eleventh field is a style name, any text.
    for (int i = 1; i < qMin(count, 10); ++i) {
        // The loop starts after the family and stops before an eleventh field, so only fields 1 to
        // 9 must be numbers.
        if (!isFontNumber(fields[i], i, count))
            return false;
    }
    QFont read;
    if (!read.fromString(description))
        return false;
    font = read;
    return true;
}

bool readNumber(const QString& text, int type, QVariant& value)
{
    // The reader matches the type, so the range check and the type stored in value are those of
    // the property. Types not listed, such as bool, are refused.
    switch (type) {
    case QMetaType::Int: return readWith(&QString::toInt, text, value);
    case QMetaType::UInt: return readWith(&QString::toUInt, text, value);
    case QMetaType::LongLong: return readWith(&QString::toLongLong, text, value);
    case QMetaType::ULongLong: return readWith(&QString::toULongLong, text, value);
    case QMetaType::Short: return readWith(&QString::toShort, text, value);
    case QMetaType::UShort: return readWith(&QString::toUShort, text, value);
    case QMetaType::Long: return readWith(&QString::toLong, text, value);
    case QMetaType::ULong: return readWith(&QString::toULong, text, value);
    case QMetaType::Double: return readRealWith(&QString::toDouble, text, value);
    case QMetaType::Float: return readRealWith(&QString::toFloat, text, value);
    default: return false;
    }
}

bool read(const QString& text, int type, const QVariant& current, QVariant& value)
{
    switch (type) {
    case QMetaType::QPoint: return readInto<QPoint>(readPoint, text, value);
    case QMetaType::QPointF: return readInto<QPointF>(readPointF, text, value);
    case QMetaType::QSize: return readInto<QSize>(readSize, text, value);
    case QMetaType::QSizeF: return readInto<QSizeF>(readSizeF, text, value);
    case QMetaType::QRect: return readInto<QRect>(readRect, text, value);
    case QMetaType::QRectF: return readInto<QRectF>(readRectF, text, value);
    case QMetaType::QSizePolicy: return readInto<QSizePolicy>(readSizePolicy, text, value);
    case QMetaType::QFont: {
        // readInto() calls its reader with the text and the result only, so the lambda brings in
        // the present font.
        const auto reader = [&current](const QString& fontText, QFont& font) { return readFont(fontText, current, font); };
        return readInto<QFont>(reader, text, value);
    }
    default:
        break;
    }
    if (type < QMetaType::User)
        return readNumber(text, type, value);
    // A user type reads as its stream operator reads it, into a value of its own type.
    if (value.userType() != type)
        return false;
    // The text is read into a copy, which already has the right type, so a failed reading leaves
    // value as it was.
    QVariant read(value);
    if (!QUtil::userVariantFromString(read, text))
        return false;
    value = read;
    return true;
}

} // namespace QPropertyViewTextCheck
