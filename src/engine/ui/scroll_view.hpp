#pragma once
// A clipped window onto a taller (or wider) content rectangle. Dragging moves the content and
// lets it go with inertia; pulled past an end it gives way by half and springs back when let
// go. Wheel steps move it by a fixed distance. The content is anchored at the top left of
// this rectangle; its position is the scroll offset (zero or less).
#include "engine/scene/object.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class ScrollView : public Component, public DragHandler {
  public:
    Handle<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    /// The share of velocity kept after a second.
    float decelerationRate = 0.135f;
    /// About how long (s) an overshoot takes to spring back.
    float elasticity = 0.1f;
    float wheelStep = 160.0f;
    /// A thin bar inside the view that shows how much of the content is in sight and where; it is
    /// hidden while everything fits. It runs along the scrolled axis from the view's top (left);
    /// its length and place are set each frame.
    Handle<RectTransform> indicator;
    float indicatorMinLength = 48.0f;

    /// How far down (right) the content is scrolled, in reference pixels (0: at the start).
    [[nodiscard]] Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    [[nodiscard]] Vec2 Velocity() const { return velocity_; }
    [[nodiscard]] bool Dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;
    void OnFrame() override;

  private:
    [[nodiscard]] Vec2 MaxOffset() const;
    /// Glides on with the kept velocity, or springs back from past an end.
    void Settle();
    void PlaceIndicator();
    bool dragging_ = false;
    Vec2 velocity_;
};

}  // namespace engine::ui
