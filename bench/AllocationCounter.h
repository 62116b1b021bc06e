// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIV_BENCH_ALLOCATIONCOUNTER_H
#define PLIV_BENCH_ALLOCATIONCOUNTER_H

#include <cstdint>

// Counts the bytes the process holds on the heap by wrapping the C allocator, so that every
// allocation (operator new, Qt's containers, strings) is seen the same way on both sides.
// Counting is off unless enabled, so timed runs pay only a flag test per call. While it is on,
// blocks freed that were allocated before are subtracted as well: a window's figure can fall
// short by the size of the older blocks it frees, which for the scenarios is a few kilobytes.
// Not available under the sanitizers, which bring their own allocator.
namespace AllocationCounter {

bool isAvailable();
void setEnabled(bool on);
std::int64_t currentBytes();
// Starts a new peak window at the current level.
void resetPeak();
std::int64_t peakBytes();

} // namespace AllocationCounter

#endif
