#include "XmlPropExchangeNode_p.h"

namespace pliv {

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

const std::wstring* XmlPropExchangeNode::value(const std::wstring& key) const
{
    if (values.size() < IndexThreshold) {
        for (const auto& entry : values) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    const auto it = m_valueIndex.find(key);
    return it == m_valueIndex.end() ? nullptr : &values[it->second].second;
}

bool XmlPropExchangeNode::addValue(const std::wstring& key, std::wstring text)
{
    if (values.size() < IndexThreshold) {
        if (value(key))
            return false;
        values.emplace_back(key, std::move(text));
        if (values.size() == IndexThreshold) {
            for (size_t i = 0; i < values.size(); ++i)
                m_valueIndex.emplace(values[i].first, i);
        }
        return true;
    }
    if (!m_valueIndex.emplace(key, values.size()).second)
        return false;
    values.emplace_back(key, std::move(text));
    return true;
}

void XmlPropExchangeNode::setValue(const std::wstring& key, std::wstring text)
{
    if (const std::wstring* existing = value(key))
        *const_cast<std::wstring*>(existing) = std::move(text); // an element of our own values
    else
        addValue(key, std::move(text));
}

XmlPropExchangeNode::Ptr XmlPropExchangeNode::firstChild(const std::wstring& childName) const
{
    if (children.size() < IndexThreshold) {
        for (const Ptr& child : children) {
            if (child->name == childName)
                return child;
        }
        return nullptr;
    }
    const auto it = m_childIndex.find(childName);
    return it == m_childIndex.end() ? nullptr : children[it->second];
}

void XmlPropExchangeNode::appendChild(Ptr child)
{
    children.push_back(std::move(child));
    if (children.size() == IndexThreshold) {
        for (size_t i = 0; i < children.size(); ++i)
            m_childIndex.emplace(children[i]->name, i); // the first of a name stays
    } else if (children.size() > IndexThreshold && m_childIndex.find(children.back()->name) == m_childIndex.end()) {
        m_childIndex.emplace(children.back()->name, children.size() - 1);
    }
}

} // namespace pliv
