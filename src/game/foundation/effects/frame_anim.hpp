#pragma once
// A named frame-by-frame animation: its pictures shown one after another over Duration.
#include <string>
#include <vector>

namespace game {

struct FrameAnim {
    std::string Name;
    float Duration = 1.0f;
    /// Sprite assets, in order.
    std::vector<std::string> Frames;
};

}  // namespace game
