// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGE_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGE_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace pliv {

struct XmlPropExchangeState;

/// \ingroup archive
/// \brief A property-exchange archive kept in memory and read from / written to XML.
///
/// \code{.xml}
/// <PropExchange>
///   <Category Caption="Line" Expanded="false">
///     <Constraint Type="2">Metric</Constraint>
///   </Category>
/// </PropExchange>
/// \endcode
///
/// The root element is PropExchange; every section is a child element named after it (repeated
/// sections are repeated elements, in archive order); a named value is an attribute of its
/// section's element and the value with the empty name is the element's text. Names that are
/// not XML names, and characters XML cannot carry, are written as _xHHHH_ escapes. The full
/// format is described in \ref md_docs_archive_format "the archive format".
///
/// Section handles returned by OpenSection and NextSection and enumerators returned by
/// EnumerateSections are owned by the caller (hold them in PropExchangeSection /
/// PropExchangeEnumeratorPtr). They share the tree with the archive, so a handle stays valid
/// when the archive is reloaded or destroyed; it then refers to the tree it was opened on.
/// All handles follow the archive's direction (setLoading).
class PLIVUIFOUNDATION_EXPORT XmlPropExchange : public IPropExchange
{
public:
    /// An empty archive, storing.
    XmlPropExchange();
    ~XmlPropExchange() override;
    XmlPropExchange(const XmlPropExchange&) = delete;
    XmlPropExchange& operator=(const XmlPropExchange&) = delete;

    bool IsLoading() const override;
    /// Sets the direction of the archive and of every handle opened on it.
    void setLoading(bool loading);

    //@{
    /// Parse `xml` (or the file at `path`). On success the archive holds that tree and is
    /// loading. On failure they return false, set *error to what is wrong (with line and column
    /// where the text is at fault) and leave the archive as it was. Nesting is limited to 256
    /// levels; document type declarations are refused, so no entity is ever expanded.
    bool loadData(const QByteArray& xml, QString* error = nullptr);
    bool loadFile(const QString& path, QString* error = nullptr); ///< \copydoc loadData
    //@}

    /// The archive as UTF-8 XML, indented.
    QByteArray data() const;
    /// Writes data() to path atomically: on failure the old file stays intact and *error says why.
    /// A tree holding a name longer than 4096 characters once escaped is refused, since no
    /// archive could read the file back.
    bool saveFile(const QString& path, QString* error = nullptr) const;

    /// While loading, an empty section when name is absent (never null); while storing, the
    /// first existing section with that name or a new one appended.
    IPropExchange* OpenSection(const std::wstring& name) override;
    /// The sections under a "/"-separated path such as "Constraints/Constraint", in archive
    /// order: every Constraint inside every Constraints section. Empty when none.
    IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) override;

    //@{
    /// Booleans are true/false (1/0 read too), integers decimal, reals the shortest text that
    /// reads back exactly (inf, -inf, nan included), strings verbatim. While loading, a value
    /// that is absent or not readable as the type (out of range included) stays unchanged.
    void ExchangeBool(const std::wstring& name, bool& value) override;
    void ExchangeInt(const std::wstring& name, int& value) override;             ///< \copydoc ExchangeBool
    void ExchangeUInt(const std::wstring& name, unsigned int& value) override;   ///< \copydoc ExchangeBool
    void ExchangeDouble(const std::wstring& name, double& value) override;       ///< \copydoc ExchangeBool
    void ExchangeFloat(const std::wstring& name, float& value) override;         ///< \copydoc ExchangeBool
    void ExchangeString(const std::wstring& name, std::wstring& value) override; ///< \copydoc ExchangeBool
    //@}

private:
    friend struct XmlPropExchangeFriend;
    std::shared_ptr<XmlPropExchangeState> d;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGE_H
