#ifndef PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H
#define PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <string>

namespace pliv {
namespace PropExchangeUtils {

// Stores value under name, or loads it (value unchanged when the key is absent or unreadable).
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, bool& value);
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, unsigned int& value);
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, int& value);
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, double& value);
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, float& value);
PLIVUIFOUNDATION_EXPORT void PX_Value(IPropExchange* exchange, const std::wstring& name, std::wstring& value);

} // namespace PropExchangeUtils
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGEUTILS_H
