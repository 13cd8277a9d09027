#pragma once
// Plays a level through the real game: the play scene is built from the level, the touches go in
// as finger events through the game's input, and the physics runs frame by frame. The harness may
// run without drawing, many times faster than real time.
#include <functional>
#include <optional>

#include "game/foundation/level.hpp"
#include "support/harness.hpp"
#include "tools/levelplay/touch_list.hpp"

namespace levelplay {

struct RunOptions {
    /// How long the level runs on after the last gesture before it counts as not won.
    double afterLastGesture = 6.0;
    /// Never longer than this in all (the level's own time limit ends it sooner).
    double longest = 120.0;
    /// Whether frames are drawn (a screenshot needs them; playing does not).
    bool draw = false;
    /// Called after every frame with the seconds since the level started.
    std::function<void(double)> eachFrame;
    /// When set, asked every frame from a gesture's listed time on whether it starts now; it may
    /// change the gesture (where it lands, how long it lasts). Unset, every gesture starts at its
    /// listed time.
    std::function<bool(size_t index, Gesture& gesture, double now)> startGesture;
};

struct Outcome {
    enum class End { Won, Lost, TimedOut, NotStarted };
    End end = End::NotStarted;
    /// Seconds from the start to the end.
    double seconds = 0.0;

    [[nodiscard]] bool Won() const { return end == End::Won; }
};

const char* Describe(Outcome::End end);

/// Builds the level in the play scene and waits for the robot; false when it does not come.
bool StartLevel(support::Harness& game, const game::Level& level);
/// The robot's place in world units (one cell is one unit), when it is there.
std::optional<Offset> RobotPosition();
/// Plays the touches on the level running in play mode (the one the level hand-over holds), from
/// now on, and runs on until it is won or lost or the time is up. Frames are drawn or not as the
/// renderer is set.
Outcome PlayTouches(support::Harness& game, const TouchList& touches, const RunOptions& options = {});
/// Whether the robot stands, lands, slides or clings to a wall: a place a person jumps from.
bool RobotOnGround();
/// Starts the level, plays the touches and runs on until the level is won or lost or the time
/// is up.
Outcome PlayLevel(support::Harness& game, const game::Level& level, const TouchList& touches,
                  const RunOptions& options = {});

}  // namespace levelplay
