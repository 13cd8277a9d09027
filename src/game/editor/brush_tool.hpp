#pragma once
// Paints a palette pick into a cell and completes paired pieces: the second half of a pair joins
// the first (and is not recorded of its own; undoing the first removes both). Pieces that turn by
// dragging follow the finger while it stays down.
#include "game/editor/block_tile.hpp"
#include "game/editor/tool.hpp"

namespace game {

class Constructor;
class EditorTilemap;

class BrushTool : public Tool {
  public:
    BrushTool(Constructor& constructor, engine::Vec2 touch, BlockTile tile);
    BrushTool(Constructor& constructor, Vector3Int cell, BlockTile tile);

    bool Do() override;
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override;
    void ConnectBlocks();
    /// Turns the placed tile toward the finger.
    void Correct(engine::Vec2 touchPos);

    [[nodiscard]] Vector3Int Cell() const { return touchPos; }
    /// The rotation a finger at angle a (degrees, 0 up, 90 left) picks, or -1 to take it back.
    static int PickRotation(const std::vector<BlockRotation>& rotations, float a);
    /// The angle of a finger around a cell, as Correct measures it.
    static float FingerAngle(Vector3Int cell, engine::Vec2 touch);

  private:
    Constructor& constructor;
    Vector3Int touchPos;
    BlockTile tile;
    EditorTilemap& tilemap;
};

}  // namespace game
