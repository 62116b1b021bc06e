#ifndef PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H
#define PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace pliv {

class IPropExchangeEnumerator;

// An archive of named values in nested named sections. One call sequence serves both
// directions: while storing, Exchange* writes the caller's value; while loading, it reads
// into it and leaves it unchanged when the key is absent or not readable as that type.
//
// Ownership: every IPropExchange* returned by OpenSection or NextSection and every
// enumerator returned by EnumerateSections is a new handle owned by the caller. Put it in
// a PropExchangeSection / PropExchangeEnumeratorPtr at once; they delete it. A handle must
// not outlive the archive it came from.
class PLIVUIFOUNDATION_EXPORT IPropExchange
{
public:
    virtual ~IPropExchange();

    virtual bool IsLoading() const = 0;

    // The child section with that name: while loading, an empty section when it is absent
    // (never null); while storing, the first existing one or a new one.
    virtual IPropExchange* OpenSection(const std::wstring& name) = 0;
    // The child sections found under a path such as "Constraints/Constraint", in archive order.
    virtual IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) = 0;

    virtual void ExchangeBool(const std::wstring& name, bool& value) = 0;
    virtual void ExchangeInt(const std::wstring& name, int& value) = 0;
    virtual void ExchangeUInt(const std::wstring& name, unsigned int& value) = 0;
    virtual void ExchangeDouble(const std::wstring& name, double& value) = 0;
    virtual void ExchangeFloat(const std::wstring& name, float& value) = 0;
    virtual void ExchangeString(const std::wstring& name, std::wstring& value) = 0;

protected:
    IPropExchange() = default;
    IPropExchange(const IPropExchange&) = default;
    IPropExchange& operator=(const IPropExchange&) = default;
};

// Walks a list of sections: position 0 means "no more".
class PLIVUIFOUNDATION_EXPORT IPropExchangeEnumerator
{
public:
    virtual ~IPropExchangeEnumerator();

    virtual int StartPosition(int start, bool forward) = 0;
    // The section at position (caller-owned), advancing position; position is 0 after the last.
    virtual IPropExchange* NextSection(int& position) = 0;

protected:
    IPropExchangeEnumerator() = default;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H
