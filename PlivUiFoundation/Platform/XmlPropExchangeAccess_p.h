// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEACCESS_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEACCESS_P_H

#include "PlivUiFoundation/Platform/XmlPropExchangeNode_p.h"

#include <cstdint>
#include <string>

namespace pliv {

class IPropExchange;
struct XmlPropExchangeState;

// The archive's side of XmlPropExchangeShortcut, the one way other parts of the library reach
// the tree behind an XmlPropExchange, or one of its section handles, directly: a key is then
// looked up once, absent and present told apart by that one lookup, and values pass in the
// form the archive keeps them, where the interface would make a wide copy of each and the
// caller a QString of that. What is stored or loaded stays exactly what the interface would
// store or load. Nothing outside Platform/ includes this file.
//
// Only the archive class itself and its handles qualify: a subclass of XmlPropExchange may
// override any operation, so it is always called through the interface.
namespace XmlPropExchangeAccess {

struct Target
{
    XmlPropExchangeState* state = nullptr;
    XmlPropExchangeNode* node = nullptr;
    // False for the empty section a loading archive hands out for an absent name.
    bool attached = true;

    explicit operator bool() const { return node != nullptr; }
    bool isLoading() const;
    // Changes whenever the archive is reloaded or changes direction, so that a section opened
    // earlier can be told to still be the one OpenSection would open now.
    std::uint64_t generation() const;
};

// The tree behind exchange, or an empty target for any other archive (and for null). Valid
// while exchange is and the archive is neither reloaded nor destroyed.
Target target(IPropExchange* exchange);

struct SectionVisitor
{
    void* context;
    void (*visit)(void* context, IPropExchange* section);
};

// Calls the visitor for every section under path, in archive order, with a handle valid for
// that call: what EnumerateSections would hand out, without making an enumerator or a handle
// on the heap for each. False, and nothing visited, for any other archive.
bool forEachSection(IPropExchange* exchange, const std::wstring& path, const SectionVisitor& visitor);

// The text form of a QString: the string itself, shared, when it is plain.
XmlPropExchangeText textOf(const QString& text);

} // namespace XmlPropExchangeAccess
} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGEACCESS_P_H
