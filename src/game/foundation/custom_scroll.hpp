#pragma once
// A vertical drag scroll of one rectangle: while the finger is down the rectangle follows its
// vertical movement, scrolled up by at least minY and at most maxY reference pixels, where maxY is
// the rectangle's own height less maxYmarginScreen. Showing it puts the rectangle back where it
// started. For a panel that scrolls as a whole rather than a list with inertia.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class CustomScroll : public engine::Component {
  public:
    engine::Handle<engine::ui::RectTransform> scrollT;
    /// Finger heights in reference pixels (only y is used) and rectangle positions.
    engine::Vec2 startMouse, prevMouse, scrollStartPos, startPos, impulse;
    float minY = 50, maxY = 50, impulce = 50, maxYmarginScreen = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
