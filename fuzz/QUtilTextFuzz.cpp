// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Value texts read back into every type the text forms cover, and into a user type.
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewTextCheck_p.h"
#include "PlivUiFoundation/PropertyView/QUtil.h"

#include <QtCore/QDataStream>
#include <QtCore/QMetaType>
#include <QtGui/QFont>
#include <QtWidgets/QSizePolicy>

namespace {

// A user type whose stream form is one QString, as the text conversions require.
struct Tag
{
    QString text;
};

QDataStream& operator<<(QDataStream& stream, const Tag& tag)
{
    return stream << tag.text;
}

QDataStream& operator>>(QDataStream& stream, Tag& tag)
{
    return stream >> tag.text;
}

} // namespace

Q_DECLARE_METATYPE(Tag)

namespace fuzz {

namespace {

int tagType()
{
    static const int type = [] {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        qRegisterMetaType<Tag>("FuzzTag"); // Qt 6 finds the stream operators by itself
#else
        qRegisterMetaTypeStreamOperators<Tag>("FuzzTag");
#endif
        return qMetaTypeId<Tag>();
    }();
    return type;
}

// Types whose text form the library writes itself: reading what it wrote must succeed, and
// after one more round the text no longer changes (rectangles swap top and bottom each way).
bool hasFixedForm(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSizePolicy:
        return true;
    default:
        return false;
    }
}

// The value a user type's text is read into.
QVariant preset()
{
    return QVariant::fromValue(Tag{QStringLiteral("preset")});
}

bool read(const QString& text, int type, QVariant& result, const QVariant& current)
{
    if (type == tagType()) {
        result = preset();
        return QUtil::stringToVariant(text, QUtil::VariantType(QMetaType::User), "FuzzTag", result, current);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const char* typeName = QMetaType(type).name();
#else
    const char* typeName = QMetaType::typeName(type);
#endif
    return QUtil::stringToVariant(text, QUtil::VariantType(type), typeName, result, current);
}

QString write(const QVariant& value)
{
    QString text;
    if (value.userType() == tagType())
        check(QUtil::userVariantToString(value, text), "a user type value has a text");
    else
        QUtil::variantToString(value, text);
    return text;
}

void checkRoundTrip(const QVariant& value, int type)
{
    const QString first = write(value);
    QVariant again;
    check(read(first, type, again, QVariant()), "the written text of a fixed form reads back");
    const QString second = write(again);
    QVariant third;
    check(read(second, type, third, QVariant()), "the text written after a round trip reads back");
    check(write(third) == first, "a text form is stable after two round trips");
}

// The property view's strict check of typed text reads a subset of what QUtil reads: whatever it
// reads, QUtil reads as the same value.
void checkStrictReading(const QString& text, int type, const QVariant& current)
{
    if (!QPropertyViewTextCheck::isChecked(type))
        return;
    QVariant strict = type == tagType() ? preset() : QVariant();
    if (!QPropertyViewTextCheck::read(text, type, current, strict))
        return;
    check(strict.userType() == type, "a strict reading gives a value of the requested type");
    QVariant lenient;
    check(read(text, type, lenient, current), "QUtil reads what the strict check reads");
    // The user type has no equality: its values are the same when their texts are.
    check(type == tagType() ? write(strict) == write(lenient) : strict == lenient,
          "QUtil reads the value the strict check reads");
}

} // namespace

void qutilText(const std::uint8_t* data, std::size_t size)
{
    static const int types[] = {
        QMetaType::Bool, QMetaType::Int, QMetaType::UInt, QMetaType::LongLong, QMetaType::ULongLong,
        QMetaType::Double, QMetaType::QChar, QMetaType::QString, QMetaType::QStringList, QMetaType::QByteArray,
        QMetaType::QDate, QMetaType::QTime, QMetaType::QDateTime, QMetaType::QUrl, QMetaType::QPoint,
        QMetaType::QPointF, QMetaType::QSize, QMetaType::QSizeF, QMetaType::QRect, QMetaType::QRectF,
        QMetaType::QLine, QMetaType::QColor, QMetaType::QFont, QMetaType::QSizePolicy, QMetaType::QKeySequence,
        QMetaType::QLocale, QMetaType::QRegion, QMetaType::Float, -1 /* the user type */};
    const int count = int(sizeof types / sizeof types[0]);
    const SelectorAndText input(data, size);
    const int chosen = types[(input.selector & 0x7f) % count];
    const int type = chosen < 0 ? tagType() : chosen;
    // Selectors with the high bit set read relative font sizes against a present font.
    const QVariant current = input.selector & 0x80 ? QVariant(QFont()) : QVariant();

    checkStrictReading(input.text, type, current);
    QVariant result;
    if (!read(input.text, type, result, current))
        return;
    check(result.userType() == type, "a successful read gives a value of the requested type");
    write(result);
    if (hasFixedForm(type) || type == tagType())
        checkRoundTrip(result, type);
}

} // namespace fuzz
