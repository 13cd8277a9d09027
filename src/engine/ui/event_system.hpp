#pragma once
// Routes the frame's pointer events to UI rectangles: press, release, click, enter, exit and
// drag go to the components of the topmost raycast target. A press that moves further than
// the drag threshold becomes a drag of the nearest drag handler above it (a list scrolls) and
// no longer clicks. Wheel steps go to the handler under the pointer. The back key raises
// onBack; typed text goes to the focused input field.
//
// Add it after Input so that it sees this frame's events.
#include <map>

#include "engine/input/input.hpp"
#include "engine/scene/event.hpp"

namespace engine::ui {

class CanvasSystem;
class InputField;

class EventSystem : public System {
  public:
    /// How far (reference pixels) a press may move and still click.
    float dragThreshold = 24.0f;
    Event<> onBack;
    /// Raised when an input field takes or loses the focus: the platform shows or hides its
    /// text input (the on-screen keyboard) accordingly.
    Event<bool> onTextInput;

    /// Whether this finger's press began on the UI, or it now hovers over it.
    [[nodiscard]] bool IsPointerOverUI(int fingerId) const;
    void Focus(InputField* field);
    [[nodiscard]] InputField* Focused() const;

    void OnInput(Engine& engine) override;

  private:
    struct Pointer {
        Handle<Object> pressed, hovered;
        Handle<Component> dragTarget;
        Vec2 pressPosition, last;
        bool down = false, dragging = false, overUI = false;
    };
    void Route(CanvasSystem& canvases, const RawPointer& event);
    void Hover(Pointer& pointer, Object* hit, const PointerEvent& event);
    void StartDrag(Pointer& pointer, const PointerEvent& event);
    void TypeInto(Engine& engine);

    std::map<int, Pointer> pointers_;
    Handle<Component> focused_;
};

}  // namespace engine::ui
