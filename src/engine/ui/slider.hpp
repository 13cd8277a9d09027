#pragma once
// A value between min and max set by pressing or dragging along the rectangle. It shows as a
// horizontal fill and a handle whose anchors follow the value.
#include "engine/scene/event.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class Slider : public Component, public DragHandler {
  public:
    float min = 0.0f, max = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onChanged;
    Handle<Image> fill;
    Handle<RectTransform> handle;

    [[nodiscard]] float Value() const { return value_; }
    void SetValue(float value, bool notify = true);
    [[nodiscard]] float Normalized() const { return max > min ? (value_ - min) / (max - min) : 0.0f; }

    void OnCreate() override { Refresh(); }
    [[nodiscard]] bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

  private:
    void Follow(const PointerEvent& event);
    void Refresh();
    float value_ = 0.0f;
};

}  // namespace engine::ui
