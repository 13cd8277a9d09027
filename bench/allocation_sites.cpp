/*
 * Plays one level, lets it run for 120 frames, then counts and traces the allocations of 600 more
 * and prints their average and the busiest call stacks.
 */
#include "allocation_sites.hpp"

#include <cstdio>

#include "allocation_counter.hpp"
#include "game_fixture.hpp"

namespace bench {

int PrintAllocationSites(const std::string& what) {
    // Any text but "enemies" picks the first shipped level; at(0) throws when there is none.
    const game::Level level = what == "enemies" ? EnemyLevel() : ShippedLevels().at(0).second;
    if (!Play(level)) return 1;
    for (int i = 0; i < 120; ++i) Frame();
    constexpr int kFrames = 600;
    const uint64_t before = Allocations();
    TraceAllocations(true);
    for (int i = 0; i < kFrames; ++i) Frame();
    TraceAllocations(false);
    std::printf("%.1f allocations a frame; the most frequent places (count over %d frames):\n",
                static_cast<double>(Allocations() - before) / kFrames, kFrames);
    for (const std::string& line : TracedAllocationSites(25)) std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace bench
