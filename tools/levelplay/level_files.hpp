#pragma once
// The shipped levels: each map in the source tree, its touch list beside it, and the level
// document the build made of it.
#include <ostream>
#include <string>
#include <vector>

#include "game/foundation/level.hpp"

namespace levelplay {

struct ShippedLevel {
    /// "training/01_first_jump" or "world/cave_run".
    std::string id;
    std::string mapPath;
    std::string touchesPath;
    /// Relative to the assets: where the game reads the document.
    std::string documentAsset;
    bool training = false;
};

/// Test names and messages show the id.
inline std::ostream& operator<<(std::ostream& out, const ShippedLevel& level) {
    return out << level.id;
}

/// Every shipped level, training first, each folder in file name order.
std::vector<ShippedLevel> ShippedLevels();
/// The one whose map is at this path (or whose id this is).
const ShippedLevel* FindShipped(const std::vector<ShippedLevel>& levels, const std::string& pathOrId);
/// The level as the game reads it: the document the build made. Throws when it is missing or bad.
game::Level LoadShipped(const ShippedLevel& level);
/// A test name made of the id: letters and digits only.
std::string TestName(const ShippedLevel& level);

}  // namespace levelplay
