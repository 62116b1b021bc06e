// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer supplies its own allocation functions, which the definitions below would displace.
#define PLIV_BENCH_NO_COUNTER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIV_BENCH_NO_COUNTER 1
#endif
#endif

namespace {

// Tracks the heap bytes in use and their highest total by standing in for the C library's
// allocation functions. Each replacement gets its memory from a __libc_ original and reports the
// block to added or removed, which update the shared counters while counting is enabled. Under the
// address sanitizer the replacements are left out and the counters stay at 0. To measure a stretch
// of code, call setEnabled, then resetPeak, run it and read peakBytes.
std::atomic<std::int64_t> current{0};
std::atomic<std::int64_t> peak{0};
std::atomic<bool> enabled{false};

} // namespace

#ifndef PLIV_BENCH_NO_COUNTER

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* ptr, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* ptr);
}

namespace {

bool isCounting()
{
    return enabled.load(std::memory_order_relaxed);
}

void added(void* ptr)
{
    if (!ptr || !isCounting())
        return;
    // The usable size is counted because free receives no size and must subtract the same amount.
    // fetch_add returns the old total, so the size is added again to get the new one.
    const auto now = current.fetch_add(std::int64_t(malloc_usable_size(ptr)), std::memory_order_relaxed)
                     + std::int64_t(malloc_usable_size(ptr));
    auto high = peak.load(std::memory_order_relaxed);
    // A failed exchange loads the present peak into high, so the loop ends as soon as another
    // thread has stored a higher one.
    while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
    }
}

void removed(void* ptr)
{
    // A block allocated before counting began is subtracted as well, so the total can fall below
    // zero.
    if (ptr && isCounting())
        current.fetch_sub(std::int64_t(malloc_usable_size(ptr)), std::memory_order_relaxed);
}

} // namespace

// Definitions in the executable take precedence over the C library's for every shared library
// of the process; the originals stay reachable under their __libc_ names.
extern "C" {

void* malloc(size_t size)
{
    void* ptr = __libc_malloc(size);
    added(ptr);
    return ptr;
}

void* calloc(size_t count, size_t size)
{
    void* ptr = __libc_calloc(count, size);
    added(ptr);
    return ptr;
}

void* realloc(void* ptr, size_t size)
{
    // Has to come first: once the block is released or moved, its size can no longer be read.
    removed(ptr);
    void* moved = __libc_realloc(ptr, size);
    if (moved)
        added(moved);
    else if (ptr && size != 0)
        added(ptr); // failed: the old block is still held
    return moved;
}

void free(void* ptr)
{
    removed(ptr);
    __libc_free(ptr);
}

void* memalign(size_t alignment, size_t size)
{
    void* ptr = __libc_memalign(alignment, size);
    added(ptr);
    return ptr;
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    // Accepts powers of two that are multiples of the pointer size; 24 is refused because 24 & 23
    // is 16.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* ptr = memalign(alignment, size);
    if (!ptr && size != 0)
        return ENOMEM;
    *out = ptr;
    return 0;
}

void* valloc(size_t size)
{
    return memalign(4096, size);
}

void* pvalloc(size_t size)
{
    // Rounds up to whole blocks of 4096 bytes: 5000 becomes 8192.
    return memalign(4096, (size + 4095) & ~size_t(4095));
}

} // extern "C"

#endif

namespace AllocationCounter {

bool isAvailable()
{
#ifdef PLIV_BENCH_NO_COUNTER
    return false;
#else
    return true;
#endif
}

std::int64_t currentBytes()
{
    return current.load(std::memory_order_relaxed);
}

void setEnabled(bool on)
{
    enabled.store(on, std::memory_order_relaxed);
}

void resetPeak()
{
    // The peak restarts from the bytes held now and not from 0, so the growth is peakBytes less
    // the currentBytes read at this point.
    peak.store(current.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

std::int64_t peakBytes()
{
    return peak.load(std::memory_order_relaxed);
}

} // namespace AllocationCounter
