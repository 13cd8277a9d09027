#pragma once
// Looks for touches that win a level: a beam of the touch lists that got furthest, each grown by
// random gestures (jumps at many aims, slides, flips, dashes) and replayed from the start.
#include <cstdint>
#include <functional>
#include <optional>

#include "tools/levelplay/level_run.hpp"

namespace levelplay {

struct SearchOptions {
    int tries = 4000;
    int beamWidth = 6;
    int branches = 16;
    int longestList = 24;
    uint32_t seed = 1;
    /// Touches every candidate starts with.
    TouchList from;
    std::function<void(const std::string&)> report;
};

/// A winning list, or nothing when the tries ran out.
std::optional<TouchList> SearchTouches(support::Harness& game, const game::Level& level,
                                       const SearchOptions& options);

}  // namespace levelplay
