// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_STRINGUTIL_H
#define PLIVUIFOUNDATION_PLATFORM_STRINGUTIL_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace sevo {

/**
 * \ingroup platform
 * \brief Wide-string formatting and trimming.
 */
class PLIVUIFOUNDATION_EXPORT StringUtil
{
public:
    /// printf-style formatting into a wide string of any length.
    static std::wstring FormatWString(std::wstring format, ...);
    /// A copy without leading and trailing white space.
    static std::wstring TrimSpace(const std::wstring& text);
};

} // namespace sevo

#endif // PLIVUIFOUNDATION_PLATFORM_STRINGUTIL_H
