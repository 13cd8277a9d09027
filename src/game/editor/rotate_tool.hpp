#pragma once
// Turns the first tile of a cell that offers rotations (back layer first) to its next angle.
// Undo turns it back.
#include <optional>

#include "game/editor/block_tile.hpp"
#include "game/editor/tool.hpp"

namespace game {

class Constructor;

class RotateTool : public Tool {
  public:
    RotateTool(Constructor& constructor, engine::Vec2 touch);
    bool Do() override;
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override;

  private:
    Constructor& constructor;
    Vector3Int touchPos;
    int layer_ = -1;
    std::optional<BlockTile> before_;
};

}  // namespace game
