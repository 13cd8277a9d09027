#pragma once
// The calendar time of the device, in UTC. The game's day-based rules read it here rather than
// from the system clock, so that a test can move the date (and a relaunch sees the moved date
// too, when the test moves it before the launch).
#include <chrono>

namespace engine::wall_clock {

using TimePoint = std::chrono::system_clock::time_point;

/// How far the shown date is ahead of the system's; zero in the game.
inline std::chrono::seconds& Offset() {
    static std::chrono::seconds offset{0};
    return offset;
}

inline TimePoint Now() {
    return std::chrono::system_clock::now() + Offset();
}

/// Moves the date by this much (tests only).
inline void Advance(std::chrono::seconds by) {
    Offset() += by;
}

}  // namespace engine::wall_clock
