// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_STRINGUTILS_H
#define PLIVUIFOUNDATION_PLATFORM_STRINGUTILS_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace pliv {
/// \ingroup platform
/// \brief Conversions between the wide strings of the maker's interfaces and narrow ones.
namespace StringUtils {

/// The UTF-8 form of a wide string (class names are ASCII, so this is also their narrow form).
PLIVUIFOUNDATION_EXPORT std::string WStringToString(const std::wstring& text);
/// A copy without leading and trailing characters from chars; white space when chars is null.
PLIVUIFOUNDATION_EXPORT std::wstring Trim(const std::wstring& text, const wchar_t* chars);

} // namespace StringUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_STRINGUTILS_H
