#include "IPropExchange.h"

namespace pliv {

// Out of line so that the vtables live in the library.
IPropExchange::~IPropExchange() = default;
IPropExchangeEnumerator::~IPropExchangeEnumerator() = default;

} // namespace pliv
