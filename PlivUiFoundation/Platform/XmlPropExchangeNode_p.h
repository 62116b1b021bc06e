// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H
#define PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H

#include <QtCore/QString>

#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace pliv {

// A name or value as the archive keeps it: in the form it has as element text (see the
// codec), so that any wide string fits a QString and text read from XML is kept as the reader
// gave it. That form is unique for each wide string, so two texts are equal when their
// encodings are. Plain text holds no escape: each QChar is one wide character as it stands,
// which is what nearly every name and value looks like, and which is compared and converted
// without decoding.
struct XmlPropExchangeText
{
    XmlPropExchangeText()
        : m_string() {}
    // encoded must be the codec's text form of the wide string it stands for.
    XmlPropExchangeText(QString encodedText, bool isPlain)
        : m_string(std::move(encodedText)), plain(isPlain) {}
    // The same, for text held elsewhere (a document's store) for as long as this text lives.
    static XmlPropExchangeText borrowed(const QChar* encodedText, int size, bool isPlain)
    {
        XmlPropExchangeText text;
        text.m_string.~QString();
        text.m_borrowed = encodedText;
        text.m_size = size;
        text.m_isBorrowed = true;
        text.plain = isPlain;
        return text;
    }
    static XmlPropExchangeText fromWide(const std::wstring& text);

    XmlPropExchangeText(const XmlPropExchangeText& other) { initFrom(other); }
    XmlPropExchangeText(XmlPropExchangeText&& other) noexcept { initFrom(std::move(other)); }
    XmlPropExchangeText& operator=(const XmlPropExchangeText& other)
    {
        if (this != &other) {
            release();
            initFrom(other);
        }
        return *this;
    }
    XmlPropExchangeText& operator=(XmlPropExchangeText&& other) noexcept
    {
        if (this != &other) {
            release();
            initFrom(std::move(other));
        }
        return *this;
    }
    ~XmlPropExchangeText() { release(); }

    // The encoded form.
    const QChar* data() const { return m_isBorrowed ? m_borrowed : m_string.constData(); }
    int size() const { return m_isBorrowed ? m_size : m_string.size(); }
    QString encoded() const { return m_isBorrowed ? QString(m_borrowed, m_size) : m_string; }

    std::wstring toWide() const;
    // The decoded text as a QString (characters beyond UTF-16 as QString::fromStdWString makes them).
    QString toQString() const;
    bool equals(const std::wstring& text) const { return equals(text.data(), text.size()); }
    // Plain text of another length is told apart inline: most names compared differ in length.
    bool equals(const wchar_t* text, size_t size) const
    {
        return plain ? size_t(this->size()) == size && equalsPlain(text, size) : equalsEncoded(text, size);
    }
    bool isEmpty() const { return size() == 0; }
    // Whether the encodings are equal, inline: most names and values compared differ in length.
    bool sameEncoding(const QChar* text, int size) const
    {
        return this->size() == size && (size == 0 || std::memcmp(data(), text, size_t(size) * sizeof(QChar)) == 0);
    }
    bool sameEncoding(const XmlPropExchangeText& text) const { return sameEncoding(text.data(), text.size()); }
    bool sameEncoding(QStringView text) const { return sameEncoding(text.data(), text.size()); }
    // A hash of the decoded characters, the same as hashOf(toWide()).
    size_t hash() const;
    static size_t hashOf(const std::wstring& text);

private:
    bool equalsPlain(const wchar_t* text, size_t size) const;
    bool equalsEncoded(const wchar_t* text, size_t size) const;

    template <typename Other>
    void initFrom(Other&& other)
    {
        m_isBorrowed = other.m_isBorrowed;
        plain = other.plain;
        m_size = other.m_size;
        if (m_isBorrowed)
            m_borrowed = other.m_borrowed;
        else
            new (&m_string) QString(std::forward<Other>(other).m_string);
    }
    void release()
    {
        if (!m_isBorrowed)
            m_string.~QString();
    }

    // Either a string of its own or borrowed characters: a document holds thousands of
    // values, and the text stays as small as a QString and a flag.
    union {
        QString m_string;
        const QChar* m_borrowed;
    };
    int m_size = 0; // borrowed only

public:
    bool plain = true;

private:
    bool m_isBorrowed = false;
};

class XmlPropExchangeNodeStore;

// One section of an XML archive: its values in archive order (the empty name is the element
// text) and its child sections in archive order, each with an index for O(1) lookup by name.
// Children are shared so that section handles keep their part of the tree alive. A section
// read from a document lives in the document's store (see below); its children from the
// same store are held without a reference of their own, and share() makes the reference
// that keeps the whole store alive.
struct XmlPropExchangeNode
{
    using Ptr = std::shared_ptr<XmlPropExchangeNode>;

    struct Value
    {
        XmlPropExchangeText name;
        XmlPropExchangeText text;
    };

    explicit XmlPropExchangeNode(XmlPropExchangeText sectionName = XmlPropExchangeText())
        : name(std::move(sectionName)), values(std::pmr::new_delete_resource())
    {
    }
    XmlPropExchangeNode(XmlPropExchangeText sectionName, XmlPropExchangeNodeStore* owner);
    XmlPropExchangeNode(const XmlPropExchangeNode&) = delete;
    XmlPropExchangeNode& operator=(const XmlPropExchangeNode&) = delete;
    ~XmlPropExchangeNode();

    // Null when there is no value under key.
    const XmlPropExchangeText* value(const std::wstring& key) const;
    // False, and the value left alone, when key is already there.
    bool addValue(XmlPropExchangeText key, XmlPropExchangeText text);
    // For a key known not to be there yet.
    void appendNewValue(XmlPropExchangeText key, XmlPropExchangeText text);
    void setValue(const std::wstring& key, XmlPropExchangeText text);

    // The first child section with that name, or null.
    Ptr firstChild(const std::wstring& childName) const;
    void appendChild(Ptr child);
    // A reference to child that keeps it alive, whether it is held on its own or by a store.
    static Ptr share(const Ptr& child);

    XmlPropExchangeText name;
    std::pmr::vector<Value> values;
    std::vector<Ptr> children;
    XmlPropExchangeNodeStore* store = nullptr;

private:
    XmlPropExchangeText* findValue(const std::wstring& key);
    XmlPropExchangeText* findValue(const XmlPropExchangeText& key);
    void indexValues();

    // Hashes of the decoded names to positions; the child index holds the first of each name.
    // Made only for large sections, so that the many small ones stay small.
    // Open addressing in one array: a section of thousands of entries costs a few allocations,
    // not one per entry, and a lookup touches adjacent slots.
    class NameIndex
    {
    public:
        // The position of the first entry with that hash that match(position) accepts, or npos.
        template <typename Match>
        size_t find(size_t hash, Match match) const
        {
            if (m_slots.empty())
                return npos;
            const size_t mask = m_slots.size() - 1;
            for (size_t i = hash & mask; m_slots[i].second != 0; i = (i + 1) & mask) {
                if (m_slots[i].first == hash && match(m_slots[i].second - 1))
                    return m_slots[i].second - 1;
            }
            return npos;
        }
        void insert(size_t hash, size_t position);

        static constexpr size_t npos = size_t(-1);

    private:
        std::vector<std::pair<size_t, size_t>> m_slots; // hash, position + 1 (0 when empty)
        size_t m_count = 0;
    };
    struct Indexes
    {
        NameIndex values;
        NameIndex children;
    };
    Indexes& indexes();
    std::unique_ptr<Indexes> m_indexes;
};

// The sections of one document, and their value lists, in a few large blocks freed together:
// one allocation per section and one per value list cost more than reading the element did,
// and scattered them over the heap. Sections added later through the interface are made on
// their own as before. The store lives while anything refers to one of its sections.
class XmlPropExchangeNodeStore : public std::enable_shared_from_this<XmlPropExchangeNodeStore>
{
public:
    XmlPropExchangeNodeStore() = default;
    XmlPropExchangeNodeStore(const XmlPropExchangeNodeStore&) = delete;
    XmlPropExchangeNodeStore& operator=(const XmlPropExchangeNodeStore&) = delete;
    ~XmlPropExchangeNodeStore();

    // A section held by the store; parent->appendChild(held(node)) links it without a reference.
    XmlPropExchangeNode* make(XmlPropExchangeText sectionName);
    static XmlPropExchangeNode::Ptr held(XmlPropExchangeNode* node) { return XmlPropExchangeNode::Ptr(XmlPropExchangeNode::Ptr(), node); }
    // A reference to node, one of the store's, that keeps the store alive.
    XmlPropExchangeNode::Ptr shared(XmlPropExchangeNode* node) { return XmlPropExchangeNode::Ptr(shared_from_this(), node); }

    std::pmr::memory_resource* resource() { return &m_resource; }
    // A copy of the text that lives as long as the store.
    XmlPropExchangeText text(const QChar* data, int size, bool plain);

private:
    std::pmr::monotonic_buffer_resource m_resource{std::pmr::new_delete_resource()};
    std::vector<XmlPropExchangeNode*> m_nodes;
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PLATFORM_XMLPROPEXCHANGENODE_P_H
