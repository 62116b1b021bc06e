// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_SHEETS_MEMORYARCHIVE_H
#define TESTS_SHEETS_MEMORYARCHIVE_H

#include "PlivUiFoundation/Platform/IPropExchange.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// An archive that keeps each value with the type it was stored as, so tests can tell an int
// from a string; loading reads a value only as the type it was stored with.
class MemoryArchive : public pliv::IPropExchange
{
public:
    // One level of the stored tree. Values are unique by name, while sections are a list that
    // keeps insertion order and can hold several entries of one name. Children are shared
    // pointers, so an opened section stays valid after the archive it came from is deleted.
    struct Node
    {
        std::map<std::wstring, QVariant> values;
        std::vector<std::pair<std::wstring, std::shared_ptr<Node>>> sections;
    };

    // Without a node the archive starts a new, empty tree; with one it is a view on that node, and
    // writes through it show in other archives on the same node.
    explicit MemoryArchive(bool loading, std::shared_ptr<Node> node = std::make_shared<Node>())
        : m_loading(loading)
        , m_node(std::move(node))
    {
    }

    // Changes this object only: sections opened earlier copied the flag and keep their old
    // direction.
    void setLoading(bool loading) { m_loading = loading; }
    // Reads the raw value in either mode and without a type check; a missing name gives an invalid
    // QVariant.
    QVariant stored(const std::wstring& name) const
    {
        const auto it = m_node->values.find(name);
        return it == m_node->values.end() ? QVariant() : it->second;
    }
    void put(const std::wstring& name, const QVariant& value) { m_node->values[name] = value; }

    bool IsLoading() const override { return m_loading; }

    // The caller gets a new archive object to delete; the tree itself stays with the shared nodes.
    // The first section of that name wins, so storing twice under one name reaches the same node.
    pliv::IPropExchange* OpenSection(const std::wstring& name) override
    {
        for (const auto& section : m_node->sections) {
            if (section.first == name)
                return new MemoryArchive(m_loading, section.second);
        }
        auto child = std::make_shared<Node>();
        // A missing section is added only when storing. Loading hands out a detached empty node,
        // so reading finds nothing and leaves the tree as it was.
        if (!m_loading)
            m_node->sections.emplace_back(name, child);
        return new MemoryArchive(m_loading, child);
    }

    // Walks the path one name at a time and keeps all matches at each step: "A/B" collects the B
    // sections of each A, not just those of the first.
    pliv::IPropExchangeEnumerator* EnumerateSections(const std::wstring& path) override
    {
        std::vector<std::shared_ptr<Node>> level{m_node};
        size_t start = 0;
        for (;;) {
            const size_t slash = path.find(L'/', start);
            const std::wstring name = path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
            std::vector<std::shared_ptr<Node>> next;
            for (const auto& node : level) {
                for (const auto& section : node->sections) {
                    if (section.first == name)
                        next.push_back(section.second);
                }
            }
            level = std::move(next);
            if (slash == std::wstring::npos)
                break;
            start = slash + 1;
        }
        return new Enumerator(m_loading, std::move(level));
    }

    void ExchangeBool(const std::wstring& name, bool& value) override { exchange(name, value); }
    void ExchangeInt(const std::wstring& name, int& value) override { exchange(name, value); }
    void ExchangeUInt(const std::wstring& name, unsigned int& value) override { exchange(name, value); }
    void ExchangeDouble(const std::wstring& name, double& value) override { exchange(name, value); }
    void ExchangeFloat(const std::wstring& name, float& value) override { exchange(name, value); }
    void ExchangeString(const std::wstring& name, std::wstring& value) override
    {
        QString text = QString::fromStdWString(value);
        exchange(name, text);
        value = text.toStdWString();
    }

private:
    class Enumerator : public pliv::IPropExchangeEnumerator
    {
    public:
        Enumerator(bool loading, std::vector<std::shared_ptr<Node>> nodes)
            : m_loading(loading)
            , m_nodes(std::move(nodes))
        {
        }
        // Positions count from 1, because 0 tells the caller that there is nothing left. Both
        // arguments are ignored.
        int StartPosition(int, bool) override { return m_nodes.empty() ? 0 : 1; }
        pliv::IPropExchange* NextSection(int& position) override
        {
            auto* section = new MemoryArchive(m_loading, m_nodes.at(size_t(position - 1)));
            // With two nodes the position goes 1, 2, 0. Calling again with 0 makes at() throw.
            position = size_t(position) < m_nodes.size() ? position + 1 : 0;
            return section;
        }

    private:
        bool m_loading;
        std::vector<std::shared_ptr<Node>> m_nodes;
    };

    template <typename T>
    void exchange(const std::wstring& name, T& value)
    {
        if (!m_loading) {
            m_node->values[name] = QVariant::fromValue(value);
            return;
        }
        // The type must match exactly: a stored int is not converted for a double. On a mismatch
        // or a missing name the caller's value stays untouched.
        const auto it = m_node->values.find(name);
        if (it != m_node->values.end() && it->second.userType() == qMetaTypeId<T>())
            value = it->second.template value<T>();
    }

    bool m_loading;
    std::shared_ptr<Node> m_node;
};

#endif // TESTS_SHEETS_MEMORYARCHIVE_H
