// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWADDRESSMAP_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWADDRESSMAP_P_H

#include <QtCore/QtGlobal>

#include <cstddef>
#include <vector>

/**
 * A map from addresses to small values in two open-addressed arrays (linear probing, no
 * tombstones): a few bytes per entry where a node-based map costs a node each. The keys are
 * never dereferenced.
 */
template <typename Value>
class QPropertyViewAddressMap
{
public:
    const Value* find(const void* key) const
    {
        if (!key || keys.empty())
            return nullptr;
        const size_t mask = keys.size() - 1;
        for (size_t i = home(key);; i = (i + 1) & mask) {
            if (keys[i] == key)
                return &values[i];
            if (!keys[i])
                return nullptr;
        }
    }

    Value* find(const void* key)
    {
        return const_cast<Value*>(static_cast<const QPropertyViewAddressMap*>(this)->find(key));
    }

    bool contains(const void* key) const { return find(key) != nullptr; }

    /** The value of \a key, made (value-initialised) when missing; null keys are refused. */
    Value* insert(const void* key)
    {
        if (!key)
            return nullptr;
        if (const Value* found = find(key))
            return const_cast<Value*>(found);
        // At most seven tenths full, so that probe runs stay short.
        if ((count + 1) * 10 > keys.size() * 7)
            grow();
        const size_t mask = keys.size() - 1;
        size_t i = home(key);
        while (keys[i])
            i = (i + 1) & mask;
        keys[i] = key;
        values[i] = Value();
        ++count;
        return &values[i];
    }

    void remove(const void* key)
    {
        if (!key || keys.empty())
            return;
        const size_t mask = keys.size() - 1;
        size_t i = home(key);
        for (; keys[i] != key; i = (i + 1) & mask) {
            if (!keys[i])
                return;
        }
        // Move later entries of the run back into the gap where their probe may reach it.
        for (size_t j = (i + 1) & mask; keys[j]; j = (j + 1) & mask) {
            const size_t k = home(keys[j]);
            const bool reachable = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (reachable)
                continue;
            keys[i] = keys[j];
            values[i] = values[j];
            i = j;
        }
        keys[i] = nullptr;
        --count;
    }

    /** Empties the map and gives its storage back. */
    void clear()
    {
        std::vector<const void*>().swap(keys);
        std::vector<Value>().swap(values);
        count = 0;
        shift = 64;
    }

    bool isEmpty() const { return count == 0; }

    template <typename Function>
    void forEach(Function function) const
    {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i])
                function(keys[i], values[i]);
        }
    }

private:
    size_t home(const void* key) const
    {
        // Fibonacci hashing: the high bits of the product mix all bits of the address.
        return size_t((quint64(quintptr(key)) * 0x9E3779B97F4A7C15ull) >> shift);
    }

    void grow()
    {
        std::vector<const void*> oldKeys;
        std::vector<Value> oldValues;
        oldKeys.swap(keys);
        oldValues.swap(values);
        const size_t size = oldKeys.empty() ? 64 : oldKeys.size() * 2;
        keys.assign(size, nullptr);
        values.assign(size, Value());
        shift = 64;
        for (size_t s = size; s > 1; s >>= 1)
            --shift;
        const size_t mask = size - 1;
        for (size_t o = 0; o < oldKeys.size(); ++o) {
            if (!oldKeys[o])
                continue;
            size_t i = home(oldKeys[o]);
            while (keys[i])
                i = (i + 1) & mask;
            keys[i] = oldKeys[o];
            values[i] = oldValues[o];
        }
    }

    std::vector<const void*> keys; // null marks a free slot; the size is a power of two
    std::vector<Value> values;
    size_t count = 0;
    int shift = 64;
};

/**
 * A set of object addresses as one bit per eight bytes of each memory page that holds one:
 * objects made one after another share a page, so adding them touches one entry, and the set
 * costs about a byte per object. Only addresses of at least eight-byte aligned objects of at
 * least eight bytes can be members; any other address is never contained.
 */
class QPropertyViewAddressSet
{
public:
    bool contains(const void* address) const
    {
        if (quintptr(address) % Granule)
            return false;
        const Page* page = pages.find(pageOf(address));
        return page && (page->bits[wordOf(address)] & bitOf(address));
    }

    void insert(const void* address)
    {
        if (quintptr(address) % Granule)
            return;
        if (Page* page = pages.insert(pageOf(address))) // none for the first page, which holds no object
            page->bits[wordOf(address)] |= bitOf(address);
    }

    void remove(const void* address)
    {
        if (quintptr(address) % Granule)
            return;
        Page* page = pages.find(pageOf(address));
        if (!page)
            return;
        page->bits[wordOf(address)] &= ~bitOf(address);
        for (const quint64 word : page->bits) {
            if (word)
                return;
        }
        pages.remove(pageOf(address));
    }

    template <typename Function>
    void forEach(Function function) const
    {
        pages.forEach([&](const void* key, const Page& page) {
            for (int w = 0; w < Words; ++w) {
                for (int b = 0; b < 64; ++b) {
                    if (page.bits[w] & (quint64(1) << b))
                        function(static_cast<const char*>(key) + (w * 64 + b) * Granule);
                }
            }
        });
    }

private:
    static constexpr quintptr PageSize = 4096;
    static constexpr quintptr Granule = 8;
    static constexpr int Words = int(PageSize / Granule / 64);
    struct Page
    {
        quint64 bits[Words] = {};
    };

    // The page's address is the key; a page at address zero holds no object.
    static const void* pageOf(const void* address)
    {
        return reinterpret_cast<const void*>(quintptr(address) & ~(PageSize - 1));
    }
    static int wordOf(const void* address) { return int((quintptr(address) & (PageSize - 1)) / Granule / 64); }
    static quint64 bitOf(const void* address)
    {
        return quint64(1) << ((quintptr(address) & (PageSize - 1)) / Granule % 64);
    }

    QPropertyViewAddressMap<Page> pages;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWADDRESSMAP_P_H
