// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H
#define PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H

#include "PlivUiFoundation/PlivUiFoundationGlobal.h"

#include <string>

namespace pliv {

class IPropExchangeEnumerator;

/**
 * \ingroup archive
 * \brief An archive of named values in nested named sections.
 *
 * One call sequence serves both directions: while storing, Exchange* writes the caller's
 * value; while loading, it reads into it and leaves it unchanged when the key is absent or not
 * readable as that type.
 *
 * Ownership: every IPropExchange* returned by OpenSection or NextSection and every
 * enumerator returned by EnumerateSections is a new handle owned by the caller. Put it in
 * a PropExchangeSection / PropExchangeEnumeratorPtr at once; they delete it. A handle must
 * not outlive the archive it came from.
 */
class PLIVUIFOUNDATION_EXPORT IPropExchange
{
public:
    virtual ~IPropExchange(); ///< Releases this handle; the archive stays.

    /// True while the archive loads into the caller's values, false while it stores them.
    virtual bool IsLoading() const = 0;

    /// The child section with that name: while loading, an empty section when it is absent
    /// (never null); while storing, the first existing one or a new one.
    virtual IPropExchange* OpenSection(const std::wstring& name) = 0;
    /// The child sections found under a path such as "Constraints/Constraint", in archive order.
    virtual IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) = 0;

    //@{
    /// Stores `value` under `name`, or loads it; a value that is absent or not readable as the
    /// type stays unchanged.
    virtual void ExchangeBool(const std::wstring& name, bool& value) = 0;
    virtual void ExchangeInt(const std::wstring& name, int& value) = 0;             ///< \copydoc ExchangeBool
    virtual void ExchangeUInt(const std::wstring& name, unsigned int& value) = 0;   ///< \copydoc ExchangeBool
    virtual void ExchangeDouble(const std::wstring& name, double& value) = 0;       ///< \copydoc ExchangeBool
    virtual void ExchangeFloat(const std::wstring& name, float& value) = 0;         ///< \copydoc ExchangeBool
    virtual void ExchangeString(const std::wstring& name, std::wstring& value) = 0; ///< \copydoc ExchangeBool
    //@}

protected:
    //@{
    /// Made and copied only by implementations.
    IPropExchange() = default;
    IPropExchange(const IPropExchange&) = default;            ///< \copydoc IPropExchange()
    IPropExchange& operator=(const IPropExchange&) = default; ///< \copydoc IPropExchange()
    //@}
};

/**
 * \ingroup archive
 * \brief Walks a list of sections: position 0 means "no more".
 * \code
 * pliv::PropExchangeEnumeratorPtr sections(archive->EnumerateSections(L"Constraints/Constraint"));
 * for (int position = sections->StartPosition(0, true); position != 0;) {
 *     pliv::PropExchangeSection section(sections->NextSection(position));
 *     // ...
 * }
 * \endcode
 */
class PLIVUIFOUNDATION_EXPORT IPropExchangeEnumerator
{
public:
    virtual ~IPropExchangeEnumerator(); ///< Releases the enumerator; the sections stay.

    /// The first position to pass to NextSection: `start` itself when it names a section, with
    /// 0 the first section (the last one when not `forward`), and 0 when there is none.
    /// Later calls of NextSection walk forward or backward as `forward` says.
    virtual int StartPosition(int start, bool forward) = 0;
    /// The section at position (caller-owned), advancing position; position is 0 after the last.
    virtual IPropExchange* NextSection(int& position) = 0;

protected:
    IPropExchangeEnumerator() = default; ///< Made only by implementations.
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_IPROPEXCHANGE_H
