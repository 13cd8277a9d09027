#pragma once
// Drags the start or finish marker under the finger, or, when the finger is on neither, pans
// the camera so that the point first touched stays under the finger (never past the grid).
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/tool.hpp"
#include "game/foundation/level.hpp"

namespace game {

class HandTool : public Tool {
  public:
    /// markers: what the hand can grab; each is grabbed within a cell around its position.
    HandTool(engine::Vec2 touch, const std::vector<engine::Handle<engine::Object>>& markers, Vector2Int size);

    bool Do() override { return false; }
    bool Do(engine::Vec2 touchPos) override;
    void UnDo() override;
    [[nodiscard]] bool Grabbed() const { return static_cast<bool>(grabbedObject); }

  private:
    engine::Vec2 startPos;
    engine::Handle<engine::Object> grabbedObject;
    engine::Vec2 difference;
    Vector2Int size;
};

}  // namespace game
