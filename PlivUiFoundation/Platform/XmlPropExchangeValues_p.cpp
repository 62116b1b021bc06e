// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchangeValues_p.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace pliv {
namespace XmlPropExchangeValues {

namespace {

// Qt writes -0 as "0" and has no fixed spelling for the non-finite values.
QString realText(double value, int significantDigits)
{
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return QString::number(value, 'g', significantDigits);
}

// Numbers, words and the real texts above are plain text.
XmlPropExchangeText plainText(QString text)
{
    return XmlPropExchangeText(std::move(text), true);
}

bool readReal(const QString& text, double* value)
{
    bool ok = false;
    const double read = text.trimmed().toDouble(&ok);
    if (ok)
        *value = read;
    return ok;
}

bool readFloat(const QString& text, float* value)
{
    double real = 0;
    if (!readReal(text, &real))
        return false;
    // Texts just above the largest float still round to it; farther out is out of range.
    if (std::isfinite(real) && std::fabs(real) > double(FLT_MAX)) {
        const double roundsToInfinity = double(FLT_MAX) + std::ldexp(1.0, 103);
        if (std::fabs(real) >= roundsToInfinity)
            return false;
        real = std::copysign(double(FLT_MAX), real);
    }
    *value = static_cast<float>(real);
    return true;
}

// Up to nine decimal digits, after a minus sign where T is signed: what nearly every stored
// integer looks like, and read here to the same number Qt's general parser gives. Anything
// else (signs, blanks, other digits, longer texts) is left to that parser: false.
template <typename T>
bool readShortDecimal(const XmlPropExchangeText& text, T* value)
{
    if (!text.plain)
        return false;
    const QChar* units = text.data();
    const int size = text.size();
    int i = 0;
    const bool negative = std::is_signed<T>::value && size > 0 && units[0] == QLatin1Char('-');
    if (negative)
        ++i;
    if (i == size || size - i > 9)
        return false;
    qint64 read = 0;
    for (; i < size; ++i) {
        const ushort c = units[i].unicode();
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
    }
    *value = static_cast<T>(negative ? -read : read);
    return true;
}

} // namespace

XmlPropExchangeText text(bool value)
{
    return plainText(value ? QStringLiteral("true") : QStringLiteral("false"));
}

XmlPropExchangeText text(int value)
{
    return plainText(QString::number(value));
}

XmlPropExchangeText text(unsigned int value)
{
    return plainText(QString::number(value));
}

XmlPropExchangeText text(double value)
{
    return plainText(realText(value, QLocale::FloatingPointShortest));
}

XmlPropExchangeText text(float value)
{
    // Nine significant digits always suffice; fewer usually do.
    for (int digits = 1; digits < 9; ++digits) {
        QString candidate = realText(double(value), digits);
        float back = 0;
        if (readFloat(candidate, &back) && (back == value || (std::isnan(back) && std::isnan(value))))
            return plainText(std::move(candidate));
    }
    return plainText(realText(double(value), 9));
}

XmlPropExchangeText text(const std::wstring& value)
{
    return XmlPropExchangeText::fromWide(value);
}

bool read(const XmlPropExchangeText& text, bool* value)
{
    const QString word = text.toQString().trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || word == QLatin1String("1"))
        *value = true;
    else if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || word == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

bool read(const XmlPropExchangeText& text, int* value)
{
    if (readShortDecimal(text, value))
        return true;
    bool ok = false;
    const int read = text.toQString().trimmed().toInt(&ok, 10);
    if (ok)
        *value = read;
    return ok;
}

bool read(const XmlPropExchangeText& text, unsigned int* value)
{
    if (readShortDecimal(text, value))
        return true;
    bool ok = false;
    const unsigned int read = text.toQString().trimmed().toUInt(&ok, 10);
    if (ok)
        *value = read;
    return ok;
}

bool read(const XmlPropExchangeText& text, double* value)
{
    // Whole numbers, the reals stored most, convert exactly; -0 keeps its sign.
    int whole = 0;
    if (readShortDecimal(text, &whole)) {
        *value = whole == 0 && text.data()[0] == QLatin1Char('-') ? -0.0 : double(whole);
        return true;
    }
    return readReal(text.toQString(), value);
}

bool read(const XmlPropExchangeText& text, float* value)
{
    return readFloat(text.toQString(), value);
}

bool read(const XmlPropExchangeText& text, std::wstring* value)
{
    *value = text.toWide();
    return true;
}

} // namespace XmlPropExchangeValues
} // namespace pliv
