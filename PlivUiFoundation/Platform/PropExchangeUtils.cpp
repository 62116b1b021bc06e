// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropExchangeUtils.h"

namespace pliv {
namespace PropExchangeUtils {

// A null archive is a caller error with nothing to exchange: the value stays as it is.
void PX_Value(IPropExchange* exchange, const std::wstring& name, bool& value)
{
    if (exchange)
        exchange->ExchangeBool(name, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, unsigned int& value)
{
    if (exchange)
        exchange->ExchangeUInt(name, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, int& value)
{
    if (exchange)
        exchange->ExchangeInt(name, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, double& value)
{
    if (exchange)
        exchange->ExchangeDouble(name, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, float& value)
{
    if (exchange)
        exchange->ExchangeFloat(name, value);
}

void PX_Value(IPropExchange* exchange, const std::wstring& name, std::wstring& value)
{
    if (exchange)
        exchange->ExchangeString(name, value);
}

} // namespace PropExchangeUtils
} // namespace pliv
