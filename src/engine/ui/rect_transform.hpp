#pragma once
// A rectangle anchored in its parent's, in reference pixels of its canvas (1080 x 1920 for a
// portrait screen), with the origin at the top left and y growing down like the window.
//
// The anchors are fractions of the parent (0,0 top left, 1,1 bottom right). Where they meet,
// the rectangle has its size; where they are apart it stretches with the parent, and size adds
// to the stretch. position moves the pivot from where the anchors put it.
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine::ui {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100.0f, 100.0f};
    /// Scales what is drawn and hit about the pivot (a pressed button shrinks), children too.
    float scale = 1.0f;

    /// Fills the parent, inset by the given margins.
    RectTransform& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// Anchors and pivots at one point of the parent (0..1 each way) with a fixed size.
    RectTransform& At(Vec2 anchor, Vec2 rectSize, Vec2 offset = {});

    /// Where the anchors put this rectangle inside the given parent rectangle.
    [[nodiscard]] Rect Resolve(const Rect& parent) const;

    /// Set by the layout pass: the rectangle in reference pixels and in window pixels.
    [[nodiscard]] const Rect& LocalRect() const { return rect_; }
    [[nodiscard]] const Rect& ScreenRect() const { return screen_; }
    /// The clip that applies to this rectangle in window pixels (the whole window if none).
    [[nodiscard]] const Rect& ScreenClip() const { return clip_; }
    /// The window pixels per reference pixel here (canvas scale times press scales).
    [[nodiscard]] float ScreenScale() const { return screenScale_; }

    void SetLayoutResult(const Rect& rect, const Rect& screen, const Rect& clip, float screenScale) {
        rect_ = rect;
        screen_ = screen;
        clip_ = clip;
        screenScale_ = screenScale;
    }

  private:
    Rect rect_, screen_, clip_;
    float screenScale_ = 1.0f;
};

}  // namespace engine::ui
