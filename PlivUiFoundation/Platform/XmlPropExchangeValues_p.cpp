#include "XmlPropExchangeValues_p.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cfloat>
#include <cmath>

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

QString trimmed(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed();
}

} // namespace

std::wstring text(bool value)
{
    return value ? L"true" : L"false";
}

std::wstring text(int value)
{
    return std::to_wstring(value);
}

std::wstring text(unsigned int value)
{
    return std::to_wstring(value);
}

std::wstring text(double value)
{
    return realText(value, QLocale::FloatingPointShortest).toStdWString();
}

std::wstring text(float value)
{
    // Nine significant digits always suffice; fewer usually do.
    for (int digits = 1; digits < 9; ++digits) {
        const std::wstring candidate = realText(double(value), digits).toStdWString();
        float back = 0;
        if (read(candidate, &back) && (back == value || (std::isnan(back) && std::isnan(value))))
            return candidate;
    }
    return realText(double(value), 9).toStdWString();
}

bool read(const std::wstring& text, bool* value)
{
    const QString word = trimmed(text);
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || word == QLatin1String("1"))
        *value = true;
    else if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || word == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

bool read(const std::wstring& text, int* value)
{
    bool ok = false;
    const int read = trimmed(text).toInt(&ok, 10);
    if (ok)
        *value = read;
    return ok;
}

bool read(const std::wstring& text, unsigned int* value)
{
    bool ok = false;
    const unsigned int read = trimmed(text).toUInt(&ok, 10);
    if (ok)
        *value = read;
    return ok;
}

bool read(const std::wstring& text, double* value)
{
    bool ok = false;
    const double read = trimmed(text).toDouble(&ok);
    if (ok)
        *value = read;
    return ok;
}

bool read(const std::wstring& text, float* value)
{
    double real = 0;
    if (!read(text, &real))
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

bool read(const std::wstring& text, std::wstring* value)
{
    *value = text;
    return true;
}

} // namespace XmlPropExchangeValues
} // namespace pliv
