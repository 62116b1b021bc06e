// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_WIDETEXT_P_H
#define PLIVUIFOUNDATION_PLATFORM_WIDETEXT_P_H

#include <QtCore/QString>

#include <string>

namespace pliv {
namespace WideText {

// True when text holds only characters of the basic plane that are not surrogates, and does
// not begin with U+FEFF (which QString::fromStdWString drops as a byte order mark): then each
// wide character is one QChar as it stands, both ways.
inline bool isBasicText(const std::wstring& text)
{
    if (!text.empty() && text.front() == L'\xFEFF')
        return false;
    for (const wchar_t unit : text) {
        const char32_t c = static_cast<char32_t>(unit);
        if (c >= 0x10000 || (c >= 0xD800 && c < 0xE000))
            return false;
    }
    return true;
}

// The same for text in QChars: then its wide form is basic text.
inline bool isBasicText(QStringView text)
{
    if (!text.isEmpty() && text.front() == QChar(0xFEFF))
        return false;
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
    }
    return true;
}

// QString::fromStdWString, without its detour through a text codec for basic text, and
// without its one loss: it reads a leading U+FEFF as a byte order mark and drops it, where a
// stored value must keep every character.
inline QString fromWide(const std::wstring& text)
{
    // Only a leading U+FEFF is at risk: the run of them is kept apart (and the rest then does
    // not start with one).
    size_t marks = 0;
    while (marks < text.size() && text[marks] == L'\xFEFF')
        ++marks;
    if (marks > 0)
        return QString(static_cast<int>(marks), QChar(0xFEFF)) + fromWide(text.substr(marks));
    if (!isBasicText(text))
        return QString::fromStdWString(text);
    QString out(static_cast<int>(text.size()), Qt::Uninitialized);
    QChar* units = out.data();
    for (size_t i = 0; i < text.size(); ++i)
        units[i] = QChar(static_cast<ushort>(text[i]));
    return out;
}

} // namespace WideText
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_WIDETEXT_P_H
