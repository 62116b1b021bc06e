// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H
#define PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <string>

namespace pliv {
/// \ingroup archive
/// \brief One call per value that stores or loads it, whichever way the archive runs.
namespace PropExchangeUtils {

//@{
/// Stores `value` under `name` in `exchange`, or loads it (unchanged when the key is absent or
/// unreadable).
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, bool& value);
/// \overload
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, unsigned int& value);
/// \overload
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, int& value);
/// \overload
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, double& value);
/// \overload
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, float& value);
/// \overload
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, std::wstring& value);
//@}

} // namespace PropExchangeUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H
