#pragma once
// The text and colour that a rule writes for a label to show. Screens copy it into their own
// text element; the rules stay free of layout.
#include <string>

#include "engine/scene/math.hpp"

namespace game {

struct TextLabel {
    std::string text;
    engine::Color color;
};

}  // namespace game
