// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "IPropExchange.h"

namespace pliv {

// Out of line so that the vtables live in the library.
IPropExchange::~IPropExchange() = default;
IPropExchangeEnumerator::~IPropExchangeEnumerator() = default;

} // namespace pliv
