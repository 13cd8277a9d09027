#pragma once
// Removes the topmost tile of a cell that is not a constant block, with its partner. Undo puts
// both back in the order they were listed, so a pair is saved from the same half as before.
#include <optional>

#include "game/editor/block_tile.hpp"
#include "game/editor/tool.hpp"

namespace game {

class Constructor;

class EraseTool : public Tool {
  public:
    EraseTool(Constructor& constructor, engine::Vec2 touch);
    EraseTool(Constructor& constructor, Vector3Int cell);

    bool Do() override;
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override;

  private:
    Constructor& constructor;
    Vector3Int touchPos;
    std::optional<BlockTile> tile, conTile;
    bool partnerListedFirst_ = false;
};

}  // namespace game
