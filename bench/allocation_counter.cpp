/*
 * Replaces the global operator new and delete, so that allocations made through them raise one
 * process-wide counter. The plain, array and nothrow forms pass through Allocate, which also
 * records the call stack when the calling thread has tracing on; the aligned forms are counted but
 * not traced. The deletes all end in free, which takes memory from both malloc and aligned_alloc.
 * A caller switches tracing on, runs its work, switches it off and then asks for the sites, on one
 * thread, since no lock guards their map.
 */
#include "allocation_counter.hpp"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

namespace {

std::atomic<uint64_t> g_allocations{0};

constexpr int kDepth = 8;
using Site = std::array<void*, kDepth>;
thread_local bool t_tracing = false;
thread_local bool t_inTrace = false;
std::map<Site, uint64_t>* g_sites = nullptr;

void Trace() {
    if (!t_tracing || t_inTrace) return;
    t_inTrace = true;  // the map's own allocations are not traced
    // Zeroed because backtrace may fill fewer than eight slots, and equal short stacks must still
    // be equal keys.
    Site site{};
    backtrace(site.data(), kDepth);
    if (!g_sites) g_sites = new std::map<Site, uint64_t>();
    ++(*g_sites)[site];
    t_inTrace = false;
}

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 128.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on) {
    t_tracing = on;
}

std::vector<std::string> TracedAllocationSites(size_t top) {
    std::vector<std::string> lines;
    if (!g_sites) return lines;
    // Keeps the allocations below from changing the map while it is walked, should tracing still
    // be on.
    t_inTrace = true;
    std::vector<std::pair<uint64_t, Site>> sorted;
    for (const auto& [site, count] : *g_sites) sorted.emplace_back(count, site);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < sorted.size() && i < top; ++i) {
        Site site = sorted[i].second;
        // One malloc'd block holds both pointers and text, so a single free is enough; null leaves
        // the line with just its count.
        char** names = backtrace_symbols(site.data(), kDepth);
        std::string line = std::to_string(sorted[i].first) + ":";
        // Skips the two innermost frames, which are Trace and Allocate when neither is inlined.
        for (int depth = 2; depth < kDepth && names; ++depth) line += std::string("\n    ") + names[depth];
        std::free(names);
        lines.push_back(line);
    }
    t_inTrace = false;
    return lines;
}

}  // namespace bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
