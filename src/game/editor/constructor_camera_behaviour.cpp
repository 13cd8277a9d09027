/*
 * Moves and zooms the editor camera. Each frame it turns a two-finger pinch or the wheel into a
 * Zoom, and holds the constructor's tools back for half a second so that zooming does not paint.
 */
#include "game/editor/constructor_camera_behaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/constructor.hpp"

namespace game {

void ConstructorCameraBehaviour::OnCreate() {
    if (auto* cam = GetObject().Get<engine::Camera>()) {
        camera = *cam;
        // The bounds derive from this size: a start of 10 with zoomScale 2 allows 5 to 20.
        initialOrthoSize = cam->orthographicSize;
    }
}

void ConstructorCameraBehaviour::SetPos(engine::Vec2 pos) {
    GetTransform().SetPosition(pos);
}

void ConstructorCameraBehaviour::Move(engine::Vec2 delta) {
    // Requests during a glide are dropped, not queued, so a held finger moves the camera step by
    // step.
    if (tween.IsPlaying()) return;
    if (delta.x * delta.x + delta.y * delta.y < 1e-10f) return;
    tween = engine::Tween::Move(GetTransform(), GetTransform().Position() + delta, 0.2f);
}

void ConstructorCameraBehaviour::Zoom(float by) {
    if (!camera) return;
    camera->orthographicSize = std::clamp(camera->orthographicSize + by, MinSize(), MaxSize());
}

void ConstructorCameraBehaviour::OnFrame() {
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!input || !camera) return;
    const float dt = engine::World().GetTime().deltaTime;
    if (input->TouchCount() == 2) {
        if (constructor) constructor->DelayCanDo(0.5f);
        const engine::Touch& a = input->GetTouch(0);
        const engine::Touch& b = input->GetTouch(1);
        const engine::Vec2 now = a.position - b.position;
        // Last frame's finger positions are recovered from the deltas. Spreading from 100 to 120
        // apart gives d = 20, and the minus sign makes the view smaller, which zooms in.
        const engine::Vec2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
        const float d =
            std::sqrt(now.x * now.x + now.y * now.y) - std::sqrt(before.x * before.x + before.y * before.y);
        if (d != 0.0f) Zoom(-d * dt);
    }
    const float wheel = input->WheelThisFrame();
    if (wheel != 0.0f) {
        if (constructor) constructor->DelayCanDo(0.5f);
        Zoom(-wheel * wheelStep);
    }
}

}  // namespace game
