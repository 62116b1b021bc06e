// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchangeCodec_p.h"

#include <QtCore/QHash>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <mutex>

namespace pliv {
namespace XmlPropExchangeCodec {

namespace {

char32_t codeOf(wchar_t c)
{
    return static_cast<char32_t>(c);
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendCodePoint(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<ushort>(c)));
    }
}

void appendEscape(QString& out, char32_t c)
{
    const int width = c > 0xFFFF ? 8 : 4;
    out += QLatin1String("_x") + QString::number(c, 16).toUpper().rightJustified(width, QLatin1Char('0'))
           + QLatin1Char('_');
}

int hexValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return int(c - 'A') + 10;
    return -1;
}

// Length of the escape that starts at position i (0 when none starts there) and its code.
// isEnd tells whether a position reads as the closing underscore.
template <typename CharAt, typename IsEnd>
int escapeAt(CharAt at, IsEnd isEnd, int size, int i, char32_t* code)
{
    if (i + 1 >= size || at(i) != '_' || at(i + 1) != 'x')
        return 0;
    for (const int digits : {4, 8}) {
        const int end = i + 2 + digits;
        if (end >= size || !isEnd(end))
            continue;
        char32_t value = 0;
        int k = i + 2;
        for (; k < end && hexValue(at(k)) >= 0; ++k)
            value = value * 16 + static_cast<char32_t>(hexValue(at(k)));
        if (k == end) {
            *code = value;
            return digits + 3;
        }
    }
    return 0;
}

// Qt's reader follows the older XML name rules, which differ from the current ones for many
// letters; asking the reader itself is the only way to write names it is sure to read back.
bool readerAcceptsNameChar(char32_t c, bool first)
{
    static std::mutex mutex;
    static QHash<quint64, bool> known;
    const quint64 key = (quint64(c) << 1) | (first ? 1 : 0);
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();
    QString document = first ? QStringLiteral("<") : QStringLiteral("<a");
    appendCodePoint(document, c);
    document += QLatin1String("/>");
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    const bool accepted = !reader.hasError();
    known.insert(key, accepted);
    return accepted;
}

bool isNameChar(char32_t c, bool first)
{
    if (c < 0x80) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            return true;
        return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
    }
    return isXmlChar(c) && readerAcceptsNameChar(c, first);
}

std::wstring decode(const QChar* data, int size)
{
    std::wstring out;
    if (isPlain(data, size)) {
        out.resize(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            out[static_cast<size_t>(i)] = static_cast<wchar_t>(data[i].unicode());
        return out;
    }
    out.reserve(static_cast<size_t>(size));
    const auto at = [data](int i) { return static_cast<char32_t>(data[i].unicode()); };
    for (int i = 0; i < size;) {
        char32_t code = 0;
        const auto isEnd = [&at](int k) { return at(k) == '_'; };
        if (const int length = escapeAt(at, isEnd, size, i, &code)) {
            out.push_back(static_cast<wchar_t>(code));
            i += length;
        } else if (data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            out.push_back(static_cast<wchar_t>(QChar::surrogateToUcs4(data[i], data[i + 1])));
            i += 2;
        } else {
            out.push_back(static_cast<wchar_t>(data[i].unicode()));
            ++i;
        }
    }
    return out;
}

} // namespace

bool isPlain(const QChar* data, int size)
{
    for (int i = 0; i < size; ++i) {
        const char32_t c = data[i].unicode();
        if (c >= 0x20 && c < 0xD800 && c != '_')
            continue; // nearly every character: settled with three comparisons
        if (c == '_' || !isXmlChar(c) || QChar::isSurrogate(c))
            return false;
    }
    return true;
}

QString encodeName(const std::wstring& name)
{
    if (name.empty())
        return QStringLiteral("_x_");
    QString out;
    out.reserve(static_cast<int>(name.size()));
    for (size_t i = 0; i < name.size(); ++i) {
        const char32_t c = codeOf(name[i]);
        // An underscore before 'x' is escaped even where it would not start an escape, so that
        // no written name can be mistaken for the empty name or for an escape.
        const bool escapeUnderscore = c == '_' && i + 1 < name.size() && name[i + 1] == L'x';
        if (!escapeUnderscore && isNameChar(c, i == 0))
            appendCodePoint(out, c);
        else
            appendEscape(out, c);
    }
    return out;
}

QString encodeText(const std::wstring& text)
{
    // Without an underscore no escape can start, so text of XML characters within UTF-16
    // goes as it stands.
    const auto asItStands = [](wchar_t unit) {
        const char32_t c = codeOf(unit);
        return c != '_' && c < 0x10000 && isXmlChar(c);
    };
    if (std::all_of(text.begin(), text.end(), asItStands)) {
        QString out(static_cast<int>(text.size()), Qt::Uninitialized);
        QChar* units = out.data();
        for (size_t i = 0; i < text.size(); ++i)
            units[i] = QChar(static_cast<ushort>(text[i]));
        return out;
    }
    QString out;
    out.reserve(static_cast<int>(text.size()));
    const int size = static_cast<int>(text.size());
    const auto at = [&text](int i) { return codeOf(text[static_cast<size_t>(i)]); };
    // A character that is itself escaped begins with an underscore in the output, so it can
    // close an escape there.
    const auto isEnd = [&at](int k) { return at(k) == '_' || !isXmlChar(at(k)); };
    for (int i = 0; i < size; ++i) {
        const char32_t c = at(i);
        char32_t unused = 0;
        if (isXmlChar(c) && !escapeAt(at, isEnd, size, i, &unused))
            appendCodePoint(out, c);
        else
            appendEscape(out, c);
    }
    return out;
}

std::wstring decodeName(const QChar* data, int size)
{
    if (size == 3 && data[0] == QLatin1Char('_') && data[1] == QLatin1Char('x') && data[2] == QLatin1Char('_'))
        return std::wstring();
    return decode(data, size);
}

std::wstring decodeText(const QChar* data, int size)
{
    return decode(data, size);
}

} // namespace XmlPropExchangeCodec
} // namespace pliv
