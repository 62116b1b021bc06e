// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StringUtils.h"

#include "PlivUiFoundation/Platform/WideText_p.h"

#include <QtCore/QString>

namespace pliv {
namespace StringUtils {

// Converts wide text to UTF-8 and trims a chosen set of characters from both ends.
std::string WStringToString(const std::wstring& text)
{
    return WideText::fromWide(text).toStdString();
}

std::wstring Trim(const std::wstring& text, const wchar_t* chars)
{
    static const wchar_t whiteSpace[] = L" \t\n\v\f\r";
    const wchar_t* const set = chars ? chars : whiteSpace;
    const size_t first = text.find_first_not_of(set);
    // Empty text, or text made up wholly of trimmed characters, ends here.
    if (first == std::wstring::npos)
        return std::wstring();
    const size_t last = text.find_last_not_of(set);
    // Both ends are inclusive: "  ab " gives first 2, last 3 and length 2.
    return text.substr(first, last - first + 1);
}

} // namespace StringUtils
} // namespace pliv
