/*
 * Turns raw pointer events into component callbacks and passes the frame's typed text to the
 * focused field. OnInput routes each raw event first and reads the keys after. Route raycasts the
 * event and updates that finger's Pointer record, which for finger 0 outlasts the release so that
 * its hover goes on. The records and the focus hold handles, because a callback may destroy the
 * object they refer to.
 */
#include "engine/ui/event_system.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/input_field.hpp"

namespace engine::ui {

namespace {

// Calls fn on each component of the object; handlers may destroy or deactivate things.
template <class Fn>
void Send(Object* object, Fn&& fn) {
    if (!object) return;
    // Copied into handles first, since fn may change the component list; each is looked up again
    // just before its call and skipped if gone or inactive.
    std::vector<Handle<Component>> components;
    for (const auto& c : object->Components()) components.emplace_back(c.get());
    for (auto& h : components) {
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) fn(*c);
    }
}

// Looks on the object itself, then up through its parents. The result is known to be a
// DragHandler, so callers cast it back without checking the cast.
Component* FindDragHandler(Object* from) {
    for (Object* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (dynamic_cast<DragHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
        }
    }
    return nullptr;
}

}  // namespace

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it != pointers_.end() && (it->second.overUI || it->second.hovered);
}

void EventSystem::Focus(InputField* field) {
    InputField* old = Focused();
    if (old == field) return;
    focused_ = field;
    if (old) old->SetFocused(false);
    if (field) field->SetFocused(true);
    // Moving straight from one field to another raises true once, with no false in between.
    onTextInput.Raise(field != nullptr);
}

InputField* EventSystem::Focused() const {
    return static_cast<InputField*>(focused_.Get());
}

void EventSystem::OnInput(Engine& engine) {
    Input* input = engine.GetSystem<Input>();
    CanvasSystem* canvases = engine.GetSystem<CanvasSystem>();
    if (!input || !canvases) return;
    // Pointers go first, so a click that focuses a field lets it take this same frame's text.
    for (const RawPointer& event : input->EventsThisFrame()) Route(*canvases, event);
    if (input->KeyPressed(Key::Back)) onBack.Raise();
    if (InputField* field = Focused()) {
        // Text goes in before Enter is looked at, so onSubmit carries what was typed in the same
        // frame.
        if (!input->TextThisFrame().empty()) field->Insert(input->TextThisFrame());
        if (input->KeyPressed(Key::Backspace)) field->Backspace();
        if (input->KeyPressed(Key::Enter)) field->Submit();
    }
}

void EventSystem::Hover(Pointer& pointer, Object* hit, const PointerEvent& event) {
    if (pointer.hovered.Get() == hit) return;
    // The old object gets its exit before the new one gets its enter; a null hit only leaves.
    Send(pointer.hovered.Get(), [&](Component& c) { c.OnPointerExit(event); });
    pointer.hovered = hit;
    Send(hit, [&](Component& c) { c.OnPointerEnter(event); });
}

void EventSystem::StartDrag(Pointer& pointer, const PointerEvent& event) {
    Component* target = FindDragHandler(pointer.pressed.Get());
    // Without a handler dragging stays false: each further move tries again, and a release back
    // over the pressed object still clicks.
    if (!target) return;
    pointer.dragging = true;
    pointer.dragTarget = target;
    // The press no longer clicks: let its target show released.
    if (Object* pressed = pointer.pressed.Get(); pressed && pressed != &target->GetObject()) {
        Send(pressed, [&](Component& c) { c.OnPointerUp(event); });
    }
    dynamic_cast<DragHandler*>(target)->OnBeginDrag(event);
}

void EventSystem::Route(CanvasSystem& canvases, const RawPointer& raw) {
    Pointer& pointer = pointers_[raw.fingerId];
    Object* hit = canvases.Raycast(raw.position);
    // The delta is taken against the previous position, before any case below overwrites
    // pointer.last.
    PointerEvent event{raw.fingerId, raw.position, pointer.pressPosition, raw.position - pointer.last,
                       raw.wheel};
    switch (raw.kind) {
        case RawPointer::Kind::Down: {
            pointer = Pointer{};
            pointer.down = true;
            pointer.pressPosition = pointer.last = raw.position;
            pointer.overUI = hit != nullptr;
            pointer.pressed = hit;
            event.pressPosition = raw.position;
            event.delta = {};
            InputField* field = Focused();
            // A press on another field keeps the focus for now, and that field's click moves it. A
            // press anywhere else drops it at once.
            if (field && (!hit || !hit->Get<InputField>())) Focus(nullptr);
            Hover(pointer, hit, event);
            Send(hit, [&](Component& c) { c.OnPointerDown(event); });
            Component* handler = FindDragHandler(hit);
            if (handler && dynamic_cast<DragHandler*>(handler)->DragsAtOnce()) {
                pointer.dragging = true;
                pointer.dragTarget = handler;
                dynamic_cast<DragHandler*>(handler)->OnBeginDrag(event);
            }
            break;
        }
        case RawPointer::Kind::Move: {
            pointer.last = raw.position;
            Hover(pointer, hit, event);
            if (!pointer.down) break;
            // Reference pixels become window pixels here: 24 at a scale of 0.5 is 12, and a move
            // of exactly 12 is not yet a drag.
            const float threshold = dragThreshold * canvases.Scale();
            if (!pointer.dragging && (raw.position - pointer.pressPosition).Length() > threshold) {
                StartDrag(pointer, event);
            }
            // The move that starts the drag also delivers OnDrag, with a delta of just that last
            // step, not the whole way from the press.
            if (pointer.dragging) {
                if (Component* target = pointer.dragTarget.Get()) target->OnDrag(event);
            }
            break;
        }
        case RawPointer::Kind::Up:
        case RawPointer::Kind::Cancel: {
            const bool canceled = raw.kind == RawPointer::Kind::Cancel;
            Object* pressed = pointer.pressed.Get();
            if (pointer.dragging) {
                if (Component* target = pointer.dragTarget.Get()) {
                    if (pressed == &target->GetObject())
                        Send(pressed, [&](Component& c) { c.OnPointerUp(event); });
                    dynamic_cast<DragHandler*>(target)->OnEndDrag(event);
                }
            } else if (pressed) {
                Send(pressed, [&](Component& c) { c.OnPointerUp(event); });
                // A click needs the release on the very object pressed, not on its child or
                // parent; a cancel gives the up alone.
                if (!canceled && hit == pressed)
                    Send(pressed, [&](Component& c) { c.OnPointerClick(event); });
            }
            pointer.down = pointer.dragging = pointer.overUI = false;
            pointer.pressed.Reset();
            pointer.dragTarget.Reset();
            if (raw.fingerId != 0 || canceled) {
                // The exit must go out before the erase, which leaves pointer dangling.
                Hover(pointer, nullptr, event);
                pointers_.erase(raw.fingerId);
            }
            break;
        }
        case RawPointer::Kind::Wheel: {
            for (Object* o = hit; o; o = o->Parent()) {
                bool used = false;
                for (const auto& c : o->Components()) {
                    if (auto* h = dynamic_cast<DragHandler*>(c.get());
                        h && c->IsActiveAndEnabled() && h->OnScroll(event)) {
                        used = true;
                        break;
                    }
                }
                if (used) break;
            }
            break;
        }
    }
}

}  // namespace engine::ui
