/*
 * Checks the ends of a level name and turns an angle into a direction.
 */
#include "game/foundation/utils.hpp"

#include <cmath>
#include <string_view>

namespace game {

bool Utils::IsCorrectFileName(const std::string& name) {
    // The empty case comes first because front and back are undefined on an empty string.
    if (name.empty()) return false;
    constexpr std::string_view kBadEnds = ".,?/<>!@#$%^&*_=-+:;'~`";
    return kBadEnds.find(name.front()) == std::string_view::npos &&
           kBadEnds.find(name.back()) == std::string_view::npos;
}

engine::Vec2 Utils::Vector2FromAngle(float degrees) {
    float radians = degrees * engine::kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace game
