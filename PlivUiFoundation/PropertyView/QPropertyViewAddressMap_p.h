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
    void forEachKey(Function function) const
    {
        for (const void* key : keys) {
            if (key)
                function(key);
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

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWADDRESSMAP_P_H
