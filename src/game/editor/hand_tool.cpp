#include "game/editor/hand_tool.hpp"

#include <cmath>

#include "engine/graphics/camera.hpp"

namespace game {

HandTool::HandTool(engine::Vec2 touch, const std::vector<engine::Handle<engine::Object>>& markers,
                   Vector2Int s)
    : startPos(touch), size(s) {
    for (const auto& marker : markers) {
        if (!marker || !marker->ActiveInHierarchy()) continue;
        // Markers stand on their origin: the grab box is one cell wide and reaches a cell up.
        const engine::Vec2 p = marker->GetTransform().Position();
        if (std::abs(touch.x - p.x) <= 0.6f && touch.y >= p.y - 0.3f && touch.y <= p.y + 1.2f) {
            grabbedObject = marker;
            difference = p - touch;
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
