/*
 * Keeps a pressed and an interactable flag from pointer events and calls, and has Refresh derive
 * the whole look from them after each change.
 */
#include "engine/ui/button.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    Refresh();
}

void Button::Refresh() {
    if (auto* rt = GetObject().Get<RectTransform>()) rt->scale = pressed_ ? pressScale : 1.0f;
    const Color tint = !interactable_ ? disabledTint : (pressed_ ? pressedTint : normalTint);
    // The colours are taken once, before the first tint. Tinting starts from them each time, so
    // presses do not add up: 0.5 pressed gives 0.41 every time.
    if (!captured_) {
        for (Image* image : GetObject().GetAll<Image>()) own_.emplace_back(image, image->color);
        captured_ = true;
    }
    for (auto& [image, own] : own_) {
        if (image) image->color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    Refresh();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    Refresh();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_) onClick.Raise();
}

void Button::OnDisable() {
    pressed_ = false;
    Refresh();
}

}  // namespace engine::ui
