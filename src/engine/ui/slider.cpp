/*
 * Maps a pointer's place along the rectangle to a value between min and max, and shows that value
 * as a fill amount and handle anchors. Presses, drags and callers all end in SetValue, which
 * redraws before it raises onChanged, so listeners find the visuals up to date.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"

namespace engine::ui {

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    if (wholeNumbers) value = std::round(value);
    // An unchanged value stops here, so a drag within one whole-number step raises no event.
    if (value == value_) return;
    value_ = value;
    Refresh();
    if (notify) onChanged.Raise(value_);
}

void Slider::Follow(const PointerEvent& event) {
    auto* rt = GetObject().Get<RectTransform>();
    if (!interactable || !rt || rt->ScreenRect().w <= 0) return;
    const Rect& r = rt->ScreenRect();
    const float t = std::clamp((event.screenPosition.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(min + (max - min) * t);
}

void Slider::Refresh() {
    const float t = Normalized();
    if (Image* image = fill.Get()) {
        image->kind = Image::Kind::Filled;
        image->fill = Image::Fill::Horizontal;
        image->fillAmount = t;
    }
    if (RectTransform* h = handle.Get()) {
        h->anchorMin = {t, 0.0f};
        h->anchorMax = {t, 1.0f};
    }
}

}  // namespace engine::ui
