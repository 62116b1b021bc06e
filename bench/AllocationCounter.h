#ifndef PLIV_BENCH_ALLOCATIONCOUNTER_H
#define PLIV_BENCH_ALLOCATIONCOUNTER_H

#include <cstdint>

// Counts the bytes the process holds on the heap by wrapping the C allocator, so that every
// allocation (operator new, Qt's containers, strings) is seen the same way on both sides.
// Not available under the sanitizers, which bring their own allocator.
namespace AllocationCounter {

bool isAvailable();
std::int64_t currentBytes();
// Starts a new peak window at the current level.
void resetPeak();
std::int64_t peakBytes();

} // namespace AllocationCounter

#endif
