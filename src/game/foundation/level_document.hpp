#pragma once
// The JSON form of a level: one compact object, every key written, keys in declaration order,
// kinds and layers as integers. Reading accepts any key order, integers for floats, and ignores
// unknown keys; an absent key leaves its field zero or empty.
//
// A document is checked once, here, and not trusted after: sizes, counts, cells, layers, times
// and counters must be in range, numbers finite and nesting shallow, else reading fails with a
// LevelFormatError naming the field. A piece of a kind this build does not know is skipped, as
// is such a kind in the win condition; an unknown partner or switch kind reads as none.
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/foundation/level.hpp"

namespace game {

class LevelFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace level_document {

/// Limits of a readable document.
inline constexpr size_t kMaxBytes = size_t{32} * 1024 * 1024;
inline constexpr int kMaxDepth = 8;
inline constexpr size_t kMaxBlocks = 500000;
inline constexpr size_t kMaxWinCondition = 1024;
inline constexpr int32_t kMaxScreens = 100;
inline constexpr int32_t kMaxCell = 100000;
inline constexpr float kMaxCoordinate = 100000.0f;
inline constexpr int32_t kMaxTimeLimit = 24 * 60 * 60;
/// 9999-12-31 23:59:59.9999999.
inline constexpr int64_t kMaxTicks = 3155378975999999999;

/// Throws LevelFormatError when a text is not UTF-8.
std::string Write(const Level& level);
/// Throws LevelFormatError.
Level Read(std::string_view text);

}  // namespace level_document
}  // namespace game
