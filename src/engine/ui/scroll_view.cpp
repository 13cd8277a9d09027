/*
 * Moves the content rectangle under the view and keeps its indicator in step. The offset is not
 * stored here: it is read back from the content's position with the sign turned, so code that
 * moves the content moves the scroll too. Drag events write the offset and blend a velocity, which
 * the frame step spends once the drag has ended. Sizes come from the last layout pass.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.hpp"

namespace engine::ui {

namespace {
float Dt() {
    // OnDrag divides by this, so a frame time of zero must not get through.
    return std::max(Engine::Current().GetTime().unscaledDeltaTime, 1.0f / 240.0f);
}
}  // namespace

Vec2 ScrollView::MaxOffset() const {
    auto* view = GetObject().Get<RectTransform>();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    return {std::max(0.0f, c->LocalRect().w - view->LocalRect().w),
            std::max(0.0f, c->LocalRect().h - view->LocalRect().h)};
}

Vec2 ScrollView::Offset() const {
    RectTransform* c = content.Get();
    return c ? -c->position : Vec2{};
}

void ScrollView::SetOffset(Vec2 offset) {
    if (RectTransform* c = content.Get()) {
        // Only the scrolled axes are pinned to the view's top left: a vertical list whose content
        // stretches across the view keeps its width.
        if (horizontal) c->anchorMin.x = c->anchorMax.x = c->pivot.x = 0;
        if (vertical) c->anchorMin.y = c->anchorMax.y = c->pivot.y = 0;
        // An axis that does not scroll is put back to zero whatever offset is asked for.
        c->position = {horizontal ? -offset.x : 0.0f, vertical ? -offset.y : 0.0f};
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    auto* view = GetObject().Get<RectTransform>();
    if (!view || !content) return;
    Vec2 delta = event.delta / view->ScreenScale();
    const Vec2 max = MaxOffset(), now = Offset();
    // The offset runs against the finger: dragging up gives a negative delta and a larger offset.
    Vec2 next = now - delta;
    // Past an end the content follows the finger by half.
    if (next.x < 0 || next.x > max.x) next.x = now.x - delta.x * 0.5f;
    if (next.y < 0 || next.y > max.y) next.y = now.y - delta.y * 0.5f;
    // Blending evens out uneven pointer steps: from rest, 10 units in 1/60 s is a speed of 600, of
    // which 360 is taken at once.
    velocity_ = Lerp(velocity_, (next - now) / Dt(), 0.6f);
    SetOffset(next);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

bool ScrollView::OnScroll(const PointerEvent& event) {
    const Vec2 max = MaxOffset();
    Vec2 next = Offset();
    if (vertical) {
        next.y = std::clamp(next.y - event.scroll * wheelStep, 0.0f, max.y);
    } else {
        next.x = std::clamp(next.x - event.scroll * wheelStep, 0.0f, max.x);
    }
    velocity_ = {};
    SetOffset(next);
    return true;
}

void ScrollView::PlaceIndicator() {
    RectTransform* bar = indicator.Get();
    auto* view = GetObject().Get<RectTransform>();
    if (!bar || !view || !content) return;
    const bool alongY = vertical;
    const float seen = alongY ? view->LocalRect().h : view->LocalRect().w;
    const float whole = alongY ? content->LocalRect().h : content->LocalRect().w;
    const bool fits = whole <= seen + 0.5f || seen <= 0;
    if (bar->GetObject().ActiveSelf() == fits) bar->GetObject().SetActive(!fits);
    if (fits) return;
    // A view of 500 on content of 2000 gives a bar of 125, and halfway down it sits at 187.5. The
    // inner min keeps the lower bound from passing the upper one in a small view, which std::clamp
    // requires.
    const float length = std::clamp(seen * seen / whole, std::min(indicatorMinLength, seen), seen);
    const float max = alongY ? MaxOffset().y : MaxOffset().x;
    const float done = max > 0 ? std::clamp((alongY ? Offset().y : Offset().x) / max, 0.0f, 1.0f) : 0.0f;
    (alongY ? bar->size.y : bar->size.x) = length;
    (alongY ? bar->position.y : bar->position.x) = (seen - length) * done;
}

void ScrollView::OnFrame() {
    if (!dragging_ && content) Settle();
    PlaceIndicator();
}

void ScrollView::Settle() {
    const float dt = Dt();
    const Vec2 max = MaxOffset();
    Vec2 offset = Offset();
    // Raising to the power of dt makes the slowdown independent of frame rate: two steps of 1/60 s
    // keep as much as one of 1/30 s.
    const float keep = std::pow(decelerationRate, dt);
    auto axis = [&](float& value, float& speed, float limit) {
        const float bound = std::clamp(value, 0.0f, limit);
        if (value != bound) {
            // With elasticity 0.1, an overshoot of 100 is down to about 5 after 0.1 s; the last
            // half unit is snapped, as the curve itself would not reach the bound.
            value = bound + (value - bound) * std::exp(-dt * 3.0f / elasticity);
            if (std::abs(value - bound) < 0.5f) value = bound;
            speed = 0;
        } else {
            // A glide may step past the end here; the next frame then finds it out of bounds and
            // springs it back.
            value += speed * dt;
            speed *= keep;
            if (std::abs(speed) < 1.0f) speed = 0;
        }
    };
    axis(offset.x, velocity_.x, max.x);
    axis(offset.y, velocity_.y, max.y);
    if (!(offset == Offset())) SetOffset(offset);
}

}  // namespace engine::ui
