#pragma once
// Counts the heap allocations of the whole process: the bench replaces the global operator new,
// so a frame's allocations are the difference of two readings around it.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// Allocations made by this process so far (every thread).
uint64_t Allocations();

/// While on, every allocation on this thread records where it was made (a few return addresses).
void TraceAllocations(bool on);
/// The recorded places, the most frequent first, symbolised, one line each with its count.
std::vector<std::string> TracedAllocationSites(size_t top);

}  // namespace bench
