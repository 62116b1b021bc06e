// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "XmlPropExchangeNode_p.h"

#include "WideText_p.h"
#include "XmlPropExchangeCodec_p.h"

#include <algorithm>

namespace pliv {

// ---- texts ---------------------------------------------------------------------------------

namespace {

// FNV-1a over the code units, so that a QString of plain text and the equal wide string
// hash alike without a conversion.
constexpr size_t HashBasis = sizeof(size_t) == 8 ? size_t(14695981039346656037ULL) : size_t(2166136261U);
constexpr size_t HashPrime = sizeof(size_t) == 8 ? size_t(1099511628211ULL) : size_t(16777619U);

template <typename Unit>
size_t hashUnits(const Unit* data, size_t size)
{
    size_t h = HashBasis;
    for (size_t i = 0; i < size; ++i) {
        h ^= size_t(static_cast<char32_t>(data[i]));
        h *= HashPrime;
    }
    return h;
}

size_t hashOfQChars(const QChar* data, int size)
{
    return hashUnits(reinterpret_cast<const char16_t*>(data), size_t(size));
}

} // namespace

XmlPropExchangeText XmlPropExchangeText::fromWide(const std::wstring& text)
{
    QString encoded = XmlPropExchangeCodec::encodeText(text);
    const bool plain = XmlPropExchangeCodec::isPlain(encoded.constData(), encoded.size());
    return XmlPropExchangeText(std::move(encoded), plain);
}

std::wstring XmlPropExchangeText::toWide() const
{
    if (!plain)
        return XmlPropExchangeCodec::decodeText(encoded());
    // Plain text holds one wide character in each unit.
    const QChar* units = data();
    std::wstring wide(size_t(size()), L'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = wchar_t(units[i].unicode());
    return wide;
}

QString XmlPropExchangeText::toQString() const
{
    return plain ? encoded() : WideText::fromWide(XmlPropExchangeCodec::decodeText(encoded()));
}

bool XmlPropExchangeText::equalsEncoded(const wchar_t* text, size_t size) const
{
    return XmlPropExchangeCodec::decodeText(encoded()).compare(0, std::wstring::npos, text, size) == 0;
}

// Of the same length.
bool XmlPropExchangeText::equalsPlain(const wchar_t* text, size_t size) const
{
    const QChar* units = data();
    for (size_t i = 0; i < size; ++i) {
        if (char32_t(units[i].unicode()) != static_cast<char32_t>(text[i]))
            return false;
    }
    return true;
}

size_t XmlPropExchangeText::hash() const
{
    return plain ? hashOfQChars(data(), size()) : hashOf(XmlPropExchangeCodec::decodeText(encoded()));
}

size_t XmlPropExchangeText::hashOf(const std::wstring& text)
{
    return hashUnits(text.data(), text.size());
}

// ---- nodes ---------------------------------------------------------------------------------

XmlPropExchangeNode::XmlPropExchangeNode(XmlPropExchangeText sectionName, XmlPropExchangeNodeStore* owner)
    : name(std::move(sectionName)), values(owner->resource()), store(owner)
{
}

// Releases deep trees without deep recursion: untrusted input and long section chains must
// not exhaust the stack.
XmlPropExchangeNode::~XmlPropExchangeNode()
{
    std::vector<Ptr> pending = std::move(children);
    while (!pending.empty()) {
        Ptr node = std::move(pending.back());
        pending.pop_back();
        // A store's sections are held by the store (use_count() 0) and released with it.
        if (node.use_count() == 1) {
            for (Ptr& child : node->children)
                pending.push_back(std::move(child));
            node->children.clear();
        }
    }
}

namespace {

// Below this many entries a scan beats hashing: most sections hold a handful of values, and
// an index per section would cost more to build than every lookup saves. Larger sections are
// indexed, so lookups stay O(1) however many entries a section has.
constexpr size_t IndexThreshold = 16;

} // namespace

void XmlPropExchangeNode::NameIndex::insert(size_t hash, size_t position)
{
    // At most half full, so that probe sequences stay short.
    if (2 * (m_count + 1) > m_slots.size()) {
        std::vector<std::pair<size_t, size_t>> old(std::max<size_t>(4 * IndexThreshold, 2 * m_slots.size()));
        old.swap(m_slots);
        m_count = 0;
        for (const auto& slot : old) {
            if (slot.second != 0)
                insert(slot.first, slot.second - 1);
        }
    }
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].second != 0)
        i = (i + 1) & mask;
    m_slots[i] = {hash, position + 1};
    ++m_count;
}

XmlPropExchangeNode::Indexes& XmlPropExchangeNode::indexes()
{
    if (!m_indexes)
        m_indexes = std::make_unique<Indexes>();
    return *m_indexes;
}

XmlPropExchangeText* XmlPropExchangeNode::findValue(const std::wstring& key)
{
    if (values.size() < IndexThreshold || !m_indexes) {
        for (Value& entry : values) {
            if (entry.name.equals(key))
                return &entry.text;
        }
        return nullptr;
    }
    const size_t at = m_indexes->values.find(XmlPropExchangeText::hashOf(key),
                                             [&](size_t i) { return values[i].name.equals(key); });
    return at == NameIndex::npos ? nullptr : &values[at].text;
}

// Encodings are unique, so texts compare by them.
XmlPropExchangeText* XmlPropExchangeNode::findValue(const XmlPropExchangeText& key)
{
    if (values.size() < IndexThreshold || !m_indexes) {
        for (Value& entry : values) {
            if (entry.name.sameEncoding(key))
                return &entry.text;
        }
        return nullptr;
    }
    const size_t at = m_indexes->values.find(key.hash(), [&](size_t i) { return values[i].name.sameEncoding(key); });
    return at == NameIndex::npos ? nullptr : &values[at].text;
}

void XmlPropExchangeNode::indexValues()
{
    if (values.size() == IndexThreshold) {
        for (size_t i = 0; i < values.size(); ++i)
            indexes().values.insert(values[i].name.hash(), i);
    } else if (values.size() > IndexThreshold) {
        indexes().values.insert(values.back().name.hash(), values.size() - 1);
    }
}

const XmlPropExchangeText* XmlPropExchangeNode::value(const std::wstring& key) const
{
    return const_cast<XmlPropExchangeNode*>(this)->findValue(key);
}

bool XmlPropExchangeNode::addValue(XmlPropExchangeText key, XmlPropExchangeText text)
{
    if (findValue(key))
        return false;
    appendNewValue(std::move(key), std::move(text));
    return true;
}

void XmlPropExchangeNode::appendNewValue(XmlPropExchangeText key, XmlPropExchangeText text)
{
    values.push_back(Value{std::move(key), std::move(text)});
    indexValues();
}

void XmlPropExchangeNode::setValue(const std::wstring& key, XmlPropExchangeText text)
{
    if (XmlPropExchangeText* existing = findValue(key)) {
        *existing = std::move(text);
        return;
    }
    values.push_back(Value{XmlPropExchangeText::fromWide(key), std::move(text)});
    indexValues();
}

XmlPropExchangeNode::Ptr XmlPropExchangeNode::firstChild(const std::wstring& childName) const
{
    if (children.size() < IndexThreshold || !m_indexes) {
        for (const Ptr& child : children) {
            if (child->name.equals(childName))
                return share(child);
        }
        return nullptr;
    }
    const size_t at = m_indexes->children.find(XmlPropExchangeText::hashOf(childName),
                                               [&](size_t i) { return children[i]->name.equals(childName); });
    return at == NameIndex::npos ? nullptr : share(children[at]);
}

XmlPropExchangeNode::Ptr XmlPropExchangeNode::share(const Ptr& child)
{
    if (child && child.use_count() == 0 && child->store)
        return child->store->shared(child.get());
    return child;
}

void XmlPropExchangeNode::appendChild(Ptr child)
{
    children.push_back(std::move(child));
    const auto indexChild = [this](size_t position) {
        const XmlPropExchangeText& childName = children[position]->name;
        const size_t hash = childName.hash();
        NameIndex& index = indexes().children;
        const auto sameName = [&](size_t i) { return children[i]->name.sameEncoding(childName); };
        if (index.find(hash, sameName) == NameIndex::npos)
            index.insert(hash, position); // the first of a name stays
    };
    if (children.size() == IndexThreshold) {
        for (size_t i = 0; i < children.size(); ++i)
            indexChild(i);
    } else if (children.size() > IndexThreshold) {
        indexChild(children.size() - 1);
    }
}

// ---- the store -----------------------------------------------------------------------------

XmlPropExchangeNodeStore::~XmlPropExchangeNodeStore()
{
    // Each section releases only what it holds itself; the store's own are released here.
    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it)
        (*it)->~XmlPropExchangeNode();
}

XmlPropExchangeNode* XmlPropExchangeNodeStore::make(XmlPropExchangeText sectionName)
{
    // Room first, so that a node is never made without being listed for release.
    if (m_nodes.size() == m_nodes.capacity())
        m_nodes.reserve(std::max<size_t>(64, 2 * m_nodes.capacity()));
    void* place = m_resource.allocate(sizeof(XmlPropExchangeNode), alignof(XmlPropExchangeNode));
    auto* node = new (place) XmlPropExchangeNode(std::move(sectionName), this);
    m_nodes.push_back(node);
    return node;
}

XmlPropExchangeText XmlPropExchangeNodeStore::text(const QChar* data, int size, bool plain)
{
    if (size == 0)
        return XmlPropExchangeText(QString(), plain);
    void* place = m_resource.allocate(size_t(size) * sizeof(QChar), alignof(QChar));
    std::memcpy(place, data, size_t(size) * sizeof(QChar));
    return XmlPropExchangeText::borrowed(static_cast<const QChar*>(place), size, plain);
}

} // namespace pliv
