#pragma once
// The text map of a shipped level: a header of keys, a legend of characters, grids of cells and
// the links of paired pieces. Reading checks everything and names the line and column of the
// first fault; the result is the level document the game reads.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/foundation/level.hpp"

namespace levelmap {

/// A fault in a map, with where it is (line and column count from 1; 0 when the fault is the
/// whole file's).
class MapError : public std::runtime_error {
  public:
    MapError(const std::string& file, int line, int column, const std::string& what);
    std::string file;
    int line;
    int column;
};

struct Counters {
    int plays = 0;
    int wins = 0;
};

struct LevelMap {
    game::Level level;
    std::string hint;
    std::optional<Counters> counters;
};

/// The creator of every shipped level.
inline constexpr std::string_view kCreator = "Bopvex";

/// Throws MapError.
LevelMap ParseLevelMap(std::string_view text, const std::string& file);
/// Reads and parses a file; throws MapError (also when it cannot be read).
LevelMap ReadLevelMap(const std::string& path);

/// The map's text with its counters line set to the counts (added after the header's last line
/// when it has none).
std::string WithCounters(std::string_view text, Counters counters);

}  // namespace levelmap
