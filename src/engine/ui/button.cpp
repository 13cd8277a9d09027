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
    for (Image* image : GetObject().GetAll<Image>()) image->color = {tint.r, tint.g, tint.b, tint.a};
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
