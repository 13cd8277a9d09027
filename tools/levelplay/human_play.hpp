#pragma once
// Plays a level the way a person would who knows its winning touches: each touch a little early
// or late and a few degrees off, but timed by what the robot does (a jump comes once the robot has
// landed, an air move a set time after the take-off) and aimed where the winning run landed, so
// that one touch gone astray is corrected by the next instead of spoiling every touch after it.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "tools/levelplay/level_run.hpp"

namespace levelplay {

/// What the winning run looked like at each of its gestures.
struct Plan {
    struct Step {
        /// On the ground (or a wall) when the gesture started, and since how long; otherwise
        /// airborne since how long.
        bool onGround = false;
        double since = 0.0;
        /// Where the robot was when the gesture started.
        Offset from;
        /// Where it next came down, when it did before the following gesture.
        std::optional<Offset> landing;
    };
    std::vector<Step> steps;
    bool won = false;
};

/// Plays the touches exactly once and notes the plan they follow.
Plan ReadPlan(support::Harness& game, const game::Level& level, const TouchList& touches);

/// How far a person's touches stray.
struct HumanErrors {
    /// Spread of a touch's timing, and the most it is off, in seconds.
    double timing = 0.045, timingMost = 0.12;
    /// Spread of the aim, and the most it is off, in degrees.
    double aim = 4.0, aimMost = 11.5;
    /// Spread of the finger's distance from the robot (a share of it), and the most it is off.
    double reach = 0.12, reachMost = 0.3;
    /// What a person waits after a landing before the next jump, at least and at most, in seconds.
    double settleMost = 0.35;
};

/// One play of the level by a person who follows the plan with these errors.
Outcome PlayAsPerson(support::Harness& game, const game::Level& level, const TouchList& touches,
                     const Plan& plan, std::mt19937& random, const HumanErrors& errors = {});

/// The launch angle (radians, from +x) of a jump at this speed under this gravity that passes
/// through the point (dx, dy), the one of the two nearest `near`; nothing when none reaches it.
std::optional<double> LaunchAngle(double dx, double dy, double speed, double gravity, double near);

}  // namespace levelplay
