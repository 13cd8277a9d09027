#pragma once
// The root of a UI: a reference area (1080 x 1920) scaled to fit the window whole and centred,
// so a wide window shows the portrait view between bars. Canvases draw by sort order, the
// higher on top, and the one on top is hit first.
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine::ui {

struct CanvasFit {
    float scale = 1.0f;
    Vec2 offset;  // window pixels of the reference area's top left
    [[nodiscard]] Vec2 ToScreen(Vec2 reference) const { return offset + reference * scale; }
    [[nodiscard]] Vec2 ToReference(Vec2 screen) const { return (screen - offset) / scale; }
};

CanvasFit FitCanvas(Vec2 reference, Vec2 window);

class Canvas : public Component {
  public:
    Vec2 referenceSize{1080.0f, 1920.0f};
    int sortOrder = 0;
    /// Set by the layout pass.
    CanvasFit fit;
};

}  // namespace engine::ui
