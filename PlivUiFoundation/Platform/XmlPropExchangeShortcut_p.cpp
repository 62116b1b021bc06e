// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchangeShortcut_p.h"

#include "PlivUiFoundation/Platform/WideText_p.h"
#include "PlivUiFoundation/QtUtils.h"
#include "XmlPropExchangeAccess_p.h"
#include "XmlPropExchangeValues_p.h"

#include <QtGui/QColor>

namespace pliv {

namespace {

// The pointer from value() is tested first, so an absent name ends here and leaves the caller's
// value alone. The type of T picks the parser; for the bool, int and double used below, text that
// doesn't parse, such as "abc" for an int, also leaves it unchanged.
template <typename T>
bool readValue(XmlPropExchangeNode* node, const std::wstring& name, T* value)
{
    const XmlPropExchangeText* text = node->value(name);
    return text && XmlPropExchangeValues::read(*text, value);
}

} // namespace

XmlPropExchangeShortcut XmlPropExchangeShortcut::of(IPropExchange* exchange)
{
    const XmlPropExchangeAccess::Target target = XmlPropExchangeAccess::target(exchange);
    XmlPropExchangeShortcut shortcut;
    // If this fails, m_node stays null, which is what operator bool tests.
    if (target) {
        shortcut.m_exchange = exchange;
        shortcut.m_state = target.state;
        shortcut.m_node = target.node;
        shortcut.m_attached = target.attached;
    }
    return shortcut;
}

XmlPropExchangeShortcut XmlPropExchangeShortcut::loading(IPropExchange* exchange)
{
    const XmlPropExchangeShortcut shortcut = of(exchange);
    // The bool test must come first: an empty shortcut has no state to ask.
    return shortcut && shortcut.isLoading() ? shortcut : XmlPropExchangeShortcut();
}

bool XmlPropExchangeShortcut::isLoading() const
{
    return XmlPropExchangeAccess::Target{m_state, m_node, m_attached}.isLoading();
}

std::uint64_t XmlPropExchangeShortcut::generation() const
{
    return XmlPropExchangeAccess::Target{m_state, m_node, m_attached}.generation();
}

bool XmlPropExchangeShortcut::hasSections() const
{
    // m_node is used unchecked here and in the methods below, so callers must test the shortcut
    // first.
    return !m_node->children.empty();
}

bool XmlPropExchangeShortcut::contains(const std::wstring& name) const
{
    return m_node->value(name) != nullptr;
}

std::optional<QStringView> XmlPropExchangeShortcut::plainText(const std::wstring& name) const
{
    const XmlPropExchangeText* text = m_node->value(name);
    // Escaped text has to be decoded into a new string, so there is nothing to view in place.
    if (!text || !text->plain)
        return std::nullopt;
    // The view points at the node's own characters, so storing to the same name ends it. A present
    // but empty value gives an empty view, not nullopt.
    return QStringView(text->data(), text->size());
}

bool XmlPropExchangeShortcut::read(const std::wstring& name, bool* value) const
{
    return readValue(m_node, name, value);
}

bool XmlPropExchangeShortcut::read(const std::wstring& name, int* value) const
{
    return readValue(m_node, name, value);
}

bool XmlPropExchangeShortcut::read(const std::wstring& name, double* value) const
{
    return readValue(m_node, name, value);
}

// Copied rather than shared: a value that outlives the archive would otherwise keep a block
// of the freed tree alive between freed ones, and a sheet's texts would leave the heap in
// pieces long after the definition it was built from is gone.
bool XmlPropExchangeShortcut::read(const std::wstring& name, QString* value) const
{
    const XmlPropExchangeText* text = m_node->value(name);
    if (!text)
        return false;
    *value = text->plain ? QString(text->data(), text->size()) : WideText::fromWide(text->toWide());
    // Any present text reads as a string, even an empty one, so false means only that the name is
    // absent.
    return true;
}

bool XmlPropExchangeShortcut::read(const std::wstring& name, QColor* value) const
{
    QString colour;
    // An absent name stops before the colour is parsed.
    return read(name, &colour) && QtUtils::ColorFromString(colour, *value);
}

void XmlPropExchangeShortcut::store(const std::wstring& name, const QString& value) const
{
    // An existing name keeps its position and gets the new text; a new one goes last.
    m_node->setValue(name, XmlPropExchangeAccess::textOf(value));
}

void XmlPropExchangeShortcut::forEachSection(const std::wstring& path, Visit visit, void* context) const
{
    XmlPropExchangeAccess::forEachSection(m_exchange, path, {context, visit});
}

} // namespace pliv
