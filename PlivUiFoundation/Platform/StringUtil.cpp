#include "StringUtil.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace sevo {

std::wstring StringUtil::FormatWString(std::wstring format, ...)
{
    // vswprintf has no "measure only" mode, so grow the buffer until the output fits.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list args;
        va_start(args, format);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format.c_str(), args);
        va_end(args);
        if (written >= 0 && static_cast<size_t>(written) < buffer.size())
            return std::wstring(buffer.data(), static_cast<size_t>(written));
        if (buffer.size() >= (size_t(1) << 26))
            return std::wstring(); // an encoding error, not a short buffer
        buffer.resize(buffer.size() * 2);
    }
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
