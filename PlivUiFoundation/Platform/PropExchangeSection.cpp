#include "PropExchangeSection.h"

namespace pliv {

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
