// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace sevo {

std::wstring StringUtil::FormatWString(std::wstring format, ...)
{
    // A growing memory stream takes output of any length in one pass. (vswprintf cannot
    // measure, and answers a short buffer and an encoding error alike, so guessing sizes
    // would retry an unformattable argument up to a huge buffer.)
    wchar_t* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_wmemstream(&buffer, &size);
    if (!stream)
        return std::wstring();
    va_list args;
    va_start(args, format);
    const int written = std::vfwprintf(stream, format.c_str(), args);
    va_end(args);
    std::fclose(stream); // settles buffer and size
    std::wstring result = written >= 0 ? std::wstring(buffer, size) : std::wstring();
    std::free(buffer);
    return result;
}

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::iswspace(static_cast<wint_t>(text[first])))
        ++first;
    while (last > first && std::iswspace(static_cast<wint_t>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

} // namespace sevo
