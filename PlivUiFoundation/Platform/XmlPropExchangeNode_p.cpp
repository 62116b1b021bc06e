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

const std::wstring* XmlPropExchangeNode::value(const std::wstring& key) const
{
    const auto it = m_valueIndex.find(key);
    return it == m_valueIndex.end() ? nullptr : &values[it->second].second;
}

bool XmlPropExchangeNode::addValue(const std::wstring& key, std::wstring text)
{
    if (!m_valueIndex.emplace(key, values.size()).second)
        return false;
    values.emplace_back(key, std::move(text));
    return true;
}

void XmlPropExchangeNode::setValue(const std::wstring& key, std::wstring text)
{
    const auto it = m_valueIndex.find(key);
    if (it == m_valueIndex.end())
        addValue(key, std::move(text));
    else
        values[it->second].second = std::move(text);
}

XmlPropExchangeNode::Ptr XmlPropExchangeNode::firstChild(const std::wstring& childName) const
{
    const auto it = m_childIndex.find(childName);
    return it == m_childIndex.end() ? nullptr : children[it->second];
}

void XmlPropExchangeNode::appendChild(Ptr child)
{
    m_childIndex.emplace(child->name, children.size());
    children.push_back(std::move(child));
}

} // namespace pliv
