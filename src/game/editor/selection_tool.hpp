#pragma once
// Selects a rectangle of cells (a hold from corner to corner), then moves everything inside it,
// on all layers, cell by cell with every further hold, as long as the whole rectangle stays on
// the grid. Each step erases and repaints with the eraser and the brush, so pairs moved together
// stay joined and a half moved alone waits for a new partner.
#include <memory>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/block_tile.hpp"
#include "game/editor/tool.hpp"

namespace game {

class Constructor;

class SelectionTool : public Tool {
  public:
    struct BlockReplaceHolder {
        std::vector<BlockTile> blockTiles;
        std::vector<Vector3Int> blockPoses;
        /// The index of each tile's partner in the selection, or -1.
        std::vector<int> partner;
    };

    SelectionTool(Constructor& constructor, engine::Vec2 touch, engine::Handle<engine::Object> selectionZone);

    bool Do() override { return false; }
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override;

    bool CorrectStartPos(engine::Vec2 touch);
    void SetStartTouch(engine::Vec2 touch);
    void CorrectEndPos(engine::Vec2 touch);
    bool SetEndPos(engine::Vec2 touch);

    bool _isMovingStage = false;
    [[nodiscard]] Vector3Int FromCorner() const { return _fromCorner; }
    [[nodiscard]] Vector3Int ToCorner() const { return _toCorner; }
    [[nodiscard]] size_t Steps() const { return _history.size(); }
    /// Takes the steps after the first `from` off the tool's record, newest last.
    std::vector<std::shared_ptr<Tool>> TakeSteps(size_t from);

  private:
    void TryMove(engine::Vec2 touch);
    bool Translate(Vector3Int cell, Vector3Int d);
    bool Move(Vector3Int d);
    void Scan(engine::Vec2 v);
    /// Pairs are moved whole: a partner outside the rectangle comes along.
    void JoinPartners();
    void PlaceZone(engine::Vec2 centre, engine::Vec2 scale);

    Constructor& _constructor;
    Vector3Int _startPos, _endPos{-1, -1, -1};
    engine::Handle<engine::Object> _selectionZone;
    Vector3Int _fromCorner, _toCorner;
    std::vector<std::shared_ptr<Tool>> _history;
    Vector3Int _lastTouchPos;
    BlockReplaceHolder selectedTitles;
};

}  // namespace game
