/*
 * Turns the phases of touch 0 into tap, swipe and hold events. OnFrame first stores the pointer in
 * world and screen units, then steps the touch by its phase, and EndTouch picks the closing event
 * when the finger lifts. tracking_ ties the phases together: Began sets it, and the later phases
 * raise nothing while it is false.
 */
#include "game/foundation/input_manager.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"

namespace game {

using engine::TouchPhase;
using engine::Vec2;

Vec2 InputManager::LastTouchPos() {
    InputManager* self = _instance.Get();
    return self ? self->lastMousePosWorld : Vec2{};
}

// Computed anew on each call, unlike LastTouchPos, whose value stands still during a pause. An
// unset _camera falls back to the main one; with no camera at all the raw screen position comes
// back.
Vec2 InputManager::GetMousePosition() const {
    auto* input = engine::World().GetSystem<engine::Input>();
    Vec2 screen = input ? input->PointerPosition() : Vec2{};
    engine::Camera* camera = _camera.Get();
    if (!camera) camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

void InputManager::OnFrame() {
    engine::Engine& world = engine::World();
    auto* input = world.GetSystem<engine::Input>();
    if (!input) return;
    if (world.GetTime().timeScale == 0.0f) {
        // Paused: nothing is raised, timed or moved, but a touch that begins or ends now is one
        // whose ends the recogniser will not have seen.
        TouchPhase phase = input->TouchCount() > 0 ? input->GetTouch(0).phase : TouchPhase::Ended;
        if (phase != TouchPhase::Moved && phase != TouchPhase::Stationary) tracking_ = false;
        return;
    }

    Vec2 p = GetMousePosition();
    touchNowScreen = input->PointerPosition();
    lastMousePosWorld = p;
    if (input->TouchCount() < 1) return;

    const engine::Touch& touch = input->GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            _touchTime = 0.0f;
            _touchStartPos = p;
            touchStartScreen = touch.position;
            _isTouchStartInvoked = false;
            tracking_ = true;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!tracking_) break;
            _touchTime += world.GetTime().deltaTime;
            if (_touchTime > _swipeThreshold) {
                // The flag makes OnTouchStart come once, ahead of the first OnTouch. With a
                // threshold of 0.25 s and frames of 0.1 s, the third resting frame (0.3 s) raises
                // both.
                if (!_isTouchStartInvoked) {
                    _isTouchStartInvoked = true;
                    OnTouchStart.Raise(p);
                }
                OnTouch.Raise(_touchTime, p);
            }
            break;
        case TouchPhase::Ended:
            if (tracking_) EndTouch(p);
            tracking_ = false;
            break;
        case TouchPhase::Canceled:
            tracking_ = false;
            break;
    }
}

void InputManager::EndTouch(Vec2 p) {
    if (_touchTime > _swipeThreshold) {
        OnTouchEnd.Raise(p);
        return;
    }
    float w = engine::Distance(_touchStartPos, p);
    // A camera moving under a resting finger changes the world distance but not the pixel
    // distance, so both minimums must be met.
    float s = engine::Distance(touchStartScreen, touchNowScreen);
    if (w >= _swipeMinLength && s >= _swipeMinLength2) {
        if (OnSwipe.Count() > 0) OnSwipe.Raise(Swipe{_touchTime, w, _touchStartPos, p});
        return;
    }
    OnTap.Raise(p);
}

}  // namespace game
