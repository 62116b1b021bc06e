#ifndef PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H
#define PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <memory>

namespace pliv {

// Owns a section handle for one block and deletes it at the end of the block.
class PLIVUIFOUNDATION_EXPORT PropExchangeSection
{
public:
    explicit PropExchangeSection(IPropExchange* section);
    ~PropExchangeSection();
    PropExchangeSection(const PropExchangeSection&) = delete;
    PropExchangeSection& operator=(const PropExchangeSection&) = delete;

    IPropExchange* operator->() const { return m_section.get(); }
    IPropExchange* operator&() const { return m_section.get(); }

private:
    std::unique_ptr<IPropExchange> m_section;
};

// Owns an enumerator for one block and deletes it at the end of the block.
class PLIVUIFOUNDATION_EXPORT PropExchangeEnumeratorPtr
{
public:
    explicit PropExchangeEnumeratorPtr(IPropExchangeEnumerator* enumerator);
    ~PropExchangeEnumeratorPtr();
    PropExchangeEnumeratorPtr(const PropExchangeEnumeratorPtr&) = delete;
    PropExchangeEnumeratorPtr& operator=(const PropExchangeEnumeratorPtr&) = delete;

    IPropExchangeEnumerator* operator->() const { return m_enumerator.get(); }

private:
    std::unique_ptr<IPropExchangeEnumerator> m_enumerator;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_PROPEXCHANGESECTION_H
