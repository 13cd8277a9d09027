#pragma once
// A list of one-finger gestures with times, the way a level's winning touches are kept beside its
// map. Where a gesture lands is an offset in cells from the robot when the gesture starts.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace levelplay {

struct Offset {
    float x = 0.0f;
    float y = 0.0f;
};

struct Gesture {
    enum class Kind { Hold, Tap, Swipe };
    Kind kind = Kind::Hold;
    /// Seconds since the level started.
    double time = 0.0;
    Offset at;
    /// Where a swipe ends.
    Offset to;
    /// How long a hold rests, or a swipe moves.
    double seconds = 0.0;
};

using TouchList = std::vector<Gesture>;

class TouchListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Throws TouchListError naming the file and line.
TouchList ParseTouchList(std::string_view text, const std::string& file);
/// An empty list when the file does not exist; throws TouchListError when it cannot be read.
TouchList ReadTouchList(const std::string& path);
/// The text form, one gesture a line, readable back by ParseTouchList.
std::string FormatTouchList(const TouchList& touches);

}  // namespace levelplay
