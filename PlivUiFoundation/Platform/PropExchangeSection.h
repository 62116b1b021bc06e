// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H
#define PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <memory>

namespace pliv {

/**
 * \ingroup archive
 * \brief Owns a section handle for one block and deletes it at the end of the block.
 */
class PLIVUIFOUNDATION_EXPORT PropExchangeSection
{
public:
    /// Takes ownership of `section`, which may be null.
    explicit PropExchangeSection(IPropExchange* section);
    ~PropExchangeSection(); ///< Deletes the section handle.
    PropExchangeSection(const PropExchangeSection&) = delete;
    PropExchangeSection& operator=(const PropExchangeSection&) = delete;

    /// The section, for calls such as `section->ExchangeInt(...)`.
    IPropExchange* operator->() const { return m_section.get(); }
    /// The section, where an IPropExchange* is asked for: `PX_Value(&section, ...)`.
    IPropExchange* operator&() const { return m_section.get(); }

private:
    std::unique_ptr<IPropExchange> m_section;
};

/**
 * \ingroup archive
 * \brief Owns an enumerator for one block and deletes it at the end of the block.
 */
class PLIVUIFOUNDATION_EXPORT PropExchangeEnumeratorPtr
{
public:
    /// Takes ownership of `enumerator`, which may be null.
    explicit PropExchangeEnumeratorPtr(IPropExchangeEnumerator* enumerator);
    ~PropExchangeEnumeratorPtr(); ///< Deletes the enumerator.
    PropExchangeEnumeratorPtr(const PropExchangeEnumeratorPtr&) = delete;
    PropExchangeEnumeratorPtr& operator=(const PropExchangeEnumeratorPtr&) = delete;

    /// The enumerator, for calls such as `sections->NextSection(position)`.
    IPropExchangeEnumerator* operator->() const { return m_enumerator.get(); }

private:
    std::unique_ptr<IPropExchangeEnumerator> m_enumerator;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H
