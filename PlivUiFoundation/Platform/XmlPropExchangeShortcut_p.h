// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGESHORTCUT_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGESHORTCUT_P_H

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>
#include <optional>
#include <string>

class QColor;

namespace pliv {

class IPropExchange;
struct XmlPropExchangeNode;
struct XmlPropExchangeState;

// The one way into the library's XML archive for code outside it. Sheets read and write a
// great many small values; through the interface each costs a wide copy, a second lookup to
// tell an absent key from a present one, and a handle on the heap per section. This answers
// the same questions from the archive's tree in place, with results exactly as the interface
// would give them, so a sheet stores and loads the same bytes either way.
//
// Only the archive class itself and its section handles qualify (by exact type: a subclass of
// XmlPropExchange may override any operation); for any other archive the shortcut is empty and
// callers go through IPropExchange. A shortcut is valid while its archive is and the archive
// is neither reloaded nor destroyed.
class XmlPropExchangeShortcut
{
public:
    XmlPropExchangeShortcut() = default;

    // The library's archive behind exchange, or an empty shortcut (also for null).
    static XmlPropExchangeShortcut of(IPropExchange* exchange);
    // The same, but empty unless the archive is loading.
    static XmlPropExchangeShortcut loading(IPropExchange* exchange);

    explicit operator bool() const { return m_node != nullptr; }
    bool isLoading() const;
    // False for the empty section a loading archive hands out for an absent name.
    bool isAttached() const { return m_attached; }
    // Changes whenever the archive is reloaded or changes direction, so that a section opened
    // earlier can be told to still be the one OpenSection would open now.
    std::uint64_t generation() const;
    // False when the section has no sections under any path.
    bool hasSections() const;

    bool contains(const std::wstring& name) const;
    // The value under name when it is stored as it stands (no escapes), viewed in place;
    // nothing when absent or escaped.
    std::optional<QStringView> plainText(const std::wstring& name) const;

    // Read the value under name as the archive's Exchange* reads it into value: false, and
    // value left alone, when there is none or it does not read as the type. A QString is read
    // as PX_Value loads one, a QColor keeps its alpha.
    bool read(const std::wstring& name, bool* value) const;
    bool read(const std::wstring& name, int* value) const;
    bool read(const std::wstring& name, double* value) const;
    bool read(const std::wstring& name, QString* value) const;
    bool read(const std::wstring& name, QColor* value) const;
    // Stores value under name as PX_Value stores a QString.
    void store(const std::wstring& name, const QString& value) const;

    using Visit = void (*)(void* context, IPropExchange* section);
    // Calls visit for every section under path, in archive order, with a handle valid for that
    // call: what EnumerateSections would hand out, without an enumerator or a handle on the heap.
    void forEachSection(const std::wstring& path, Visit visit, void* context) const;

private:
    IPropExchange* m_exchange = nullptr;
    XmlPropExchangeState* m_state = nullptr;
    XmlPropExchangeNode* m_node = nullptr;
    bool m_attached = true;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGESHORTCUT_P_H
