// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropExchangeSection.h"

namespace pliv {

// Ties archive handles and enumerators to scope objects: the constructors store the raw pointer in
// a unique_ptr, which later deletes it through the virtual destructor.
PropExchangeSection::PropExchangeSection(IPropExchange* section)
    : m_section(section)
{
}

PropExchangeSection::~PropExchangeSection() = default;

PropExchangeEnumeratorPtr::PropExchangeEnumeratorPtr(IPropExchangeEnumerator* enumerator)
    : m_enumerator(enumerator)
{
}

PropExchangeEnumeratorPtr::~PropExchangeEnumeratorPtr() = default;

} // namespace pliv
