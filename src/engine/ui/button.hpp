#pragma once
// A pressable rectangle: raises onClick when a press that began on it ends on it without
// having become a drag. Pressed it shrinks a little and darkens; not interactable it fades.
// The looks tint the images of its own object over the colours they had when it was made.
#include <utility>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/image.hpp"

namespace engine::ui {

class Button : public Component {
  public:
    Event<> onClick;
    float pressScale = 0.95f;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool Pressed() const { return pressed_; }

    void OnCreate() override { Refresh(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

  private:
    void Refresh();
    std::vector<std::pair<Handle<Image>, Color>> own_;  // each image and its own colour
    bool captured_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
