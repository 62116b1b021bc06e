#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pliv {

// One section of an XML archive: its values in archive order (the empty name is the element
// text) and its child sections in archive order, each with an index for O(1) lookup by name.
// Children are shared so that section handles keep their part of the tree alive.
struct XmlPropExchangeNode
{
    using Ptr = std::shared_ptr<XmlPropExchangeNode>;

    explicit XmlPropExchangeNode(std::wstring sectionName = std::wstring()) : name(std::move(sectionName)) {}
    XmlPropExchangeNode(const XmlPropExchangeNode&) = delete;
    XmlPropExchangeNode& operator=(const XmlPropExchangeNode&) = delete;
    ~XmlPropExchangeNode();

    // Null when there is no value under key.
    const std::wstring* value(const std::wstring& key) const;
    // False, and the value left alone, when key is already there.
    bool addValue(const std::wstring& key, std::wstring text);
    void setValue(const std::wstring& key, std::wstring text);

    // The first child section with that name, or null.
    Ptr firstChild(const std::wstring& childName) const;
    void appendChild(Ptr child);

    std::wstring name;
    std::vector<std::pair<std::wstring, std::wstring>> values;
    std::vector<Ptr> children;

private:
    std::unordered_map<std::wstring, size_t> m_valueIndex;
    std::unordered_map<std::wstring, size_t> m_childIndex;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H
