/*
 * Drags the marker under the touch, or the camera if there is none. The constructor makes that
 * choice once; Do then follows the finger, and UnDo puts back only a marker.
 */
#include "game/editor/hand_tool.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"

namespace game {

HandTool::HandTool(engine::Vec2 touch, const std::vector<engine::Handle<engine::Object>>& markers,
                   Vector2Int s)
    : startPos(touch), size(s) {
    for (const auto& marker : markers) {
        if (!marker || !marker->ActiveInHierarchy()) continue;
        // A marker is grabbed anywhere on its picture, with a little room around it for the finger.
        const engine::Vec2 p = marker->GetTransform().Position();
        // A marker without a sprite gets a 1 by 1 box, so with the room it can be grabbed up to
        // 0.75 from its centre on each axis.
        engine::Rect box{p.x - 0.5f, p.y - 0.5f, 1.0f, 1.0f};
        if (auto* sprite = marker->GetInChildren<engine::SpriteRenderer>()) box = sprite->WorldBounds();
        constexpr float kRoom = 0.25f;
        if (touch.x >= box.x - kRoom && touch.x <= box.x + box.w + kRoom && touch.y >= box.y - kRoom &&
            touch.y <= box.y + box.h + kRoom) {
            grabbedObject = marker;
            // Keeps the marker from jumping its centre to the finger.
            difference = p - touch;
            // From here startPos is the marker's old place, which UnDo needs, and no longer the
            // touch.
            startPos = p;
            return;
        }
    }
}

bool HandTool::Do(engine::Vec2 touch) {
    if (grabbedObject) {
        grabbedObject->GetTransform().SetPosition(touch + difference);
        return true;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Transform& t = camera->GetTransform();
    const engine::Vec2 next = t.Position() + (startPos - touch);
    // A step that leaves the grid on either axis is dropped whole, so the camera does not slide
    // along the edge.
    if (next.x >= 0 && next.y >= 0 && next.x <= static_cast<float>(size.x) &&
        next.y <= static_cast<float>(size.y)) {
        t.SetPosition(next);
    }
    return false;
}

void HandTool::UnDo() {
    if (grabbedObject) grabbedObject->GetTransform().SetPosition(startPos);
}

}  // namespace game
