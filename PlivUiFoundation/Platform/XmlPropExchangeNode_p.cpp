#include "XmlPropExchangeNode_p.h"

#include "XmlPropExchangeCodec_p.h"

namespace pliv {

// ---- texts ---------------------------------------------------------------------------------

namespace {

// FNV-1a over the code units, so that a QString of plain text and the equal wide string
// hash alike without a conversion.
constexpr size_t HashBasis = sizeof(size_t) == 8 ? size_t(14695981039346656037ULL) : size_t(2166136261U);
constexpr size_t HashPrime = sizeof(size_t) == 8 ? size_t(1099511628211ULL) : size_t(16777619U);

template<typename Unit>
size_t hashUnits(const Unit* data, size_t size)
{
    size_t h = HashBasis;
    for (size_t i = 0; i < size; ++i) {
        h ^= size_t(static_cast<char32_t>(data[i]));
        h *= HashPrime;
    }
    return h;
}

size_t hashOfQChars(const QString& text)
{
    return hashUnits(reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size()));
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
    return plain ? encoded.toStdWString() : XmlPropExchangeCodec::decodeText(encoded);
}

QString XmlPropExchangeText::toQString() const
{
    return plain ? encoded : QString::fromStdWString(XmlPropExchangeCodec::decodeText(encoded));
}

bool XmlPropExchangeText::equals(const wchar_t* text, size_t size) const
{
    if (!plain)
        return XmlPropExchangeCodec::decodeText(encoded).compare(0, std::wstring::npos, text, size) == 0;
    if (size_t(encoded.size()) != size)
        return false;
    const QChar* units = encoded.constData();
    for (size_t i = 0; i < size; ++i) {
        if (char32_t(units[i].unicode()) != static_cast<char32_t>(text[i]))
            return false;
    }
    return true;
}

size_t XmlPropExchangeText::hash() const
{
    return plain ? hashOfQChars(encoded) : hashOf(XmlPropExchangeCodec::decodeText(encoded));
}

size_t XmlPropExchangeText::hashOf(const std::wstring& text)
{
    return hashUnits(text.data(), text.size());
}

// ---- nodes ---------------------------------------------------------------------------------

// Releases deep trees without deep recursion: untrusted input and long section chains must
// not exhaust the stack.
XmlPropExchangeNode::~XmlPropExchangeNode()
{
    std::vector<Ptr> pending = std::move(children);
    while (!pending.empty()) {
        Ptr node = std::move(pending.back());
        pending.pop_back();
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
    const auto range = m_indexes->values.equal_range(XmlPropExchangeText::hashOf(key));
    for (auto it = range.first; it != range.second; ++it) {
        if (values[it->second].name.equals(key))
            return &values[it->second].text;
    }
    return nullptr;
}

// Encodings are unique, so texts compare by them.
XmlPropExchangeText* XmlPropExchangeNode::findValue(const XmlPropExchangeText& key)
{
    if (values.size() < IndexThreshold || !m_indexes) {
        for (Value& entry : values) {
            if (entry.name.encoded == key.encoded)
                return &entry.text;
        }
        return nullptr;
    }
    const auto range = m_indexes->values.equal_range(key.hash());
    for (auto it = range.first; it != range.second; ++it) {
        if (values[it->second].name.encoded == key.encoded)
            return &values[it->second].text;
    }
    return nullptr;
}

void XmlPropExchangeNode::indexValues()
{
    if (values.size() == IndexThreshold) {
        auto& index = indexes().values;
        index.reserve(2 * IndexThreshold);
        for (size_t i = 0; i < values.size(); ++i)
            index.emplace(values[i].name.hash(), i);
    } else if (values.size() > IndexThreshold) {
        indexes().values.emplace(values.back().name.hash(), values.size() - 1);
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
    values.push_back(Value{std::move(key), std::move(text)});
    indexValues();
    return true;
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
                return child;
        }
        return nullptr;
    }
    const auto range = m_indexes->children.equal_range(XmlPropExchangeText::hashOf(childName));
    for (auto it = range.first; it != range.second; ++it) {
        if (children[it->second]->name.equals(childName))
            return children[it->second];
    }
    return nullptr;
}

void XmlPropExchangeNode::appendChild(Ptr child)
{
    children.push_back(std::move(child));
    const auto indexChild = [this](size_t position) {
        const XmlPropExchangeText& childName = children[position]->name;
        const size_t hash = childName.hash();
        auto& index = indexes().children;
        const auto range = index.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it) {
            if (children[it->second]->name.encoded == childName.encoded)
                return; // the first of a name stays
        }
        index.emplace(hash, position);
    };
    if (children.size() == IndexThreshold) {
        indexes().children.reserve(2 * IndexThreshold);
        for (size_t i = 0; i < children.size(); ++i)
            indexChild(i);
    } else if (children.size() > IndexThreshold) {
        indexChild(children.size() - 1);
    }
}

} // namespace pliv
