#pragma once
// Small helpers of the rules.
#include <string>

#include "engine/scene/math.hpp"

namespace game {

struct Utils {
    /// A new level's name check: not empty, and neither its first nor its last character is one
    /// of ".,?/<>!@#$%^&*_=-+:;'~`". What lies inside the name is not checked.
    static bool IsCorrectFileName(const std::string& name);
    /// The unit vector of an angle in degrees, counter-clockwise from +x.
    static engine::Vec2 Vector2FromAngle(float degrees);
};

}  // namespace game
