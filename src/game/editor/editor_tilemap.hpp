#pragma once
// One block layer of the editor's grid: the tiles by cell, drawn through an engine tilemap. A
// cell holds at most one tile per layer; only cells that hold something cost memory.
#include <array>
#include <optional>
#include <unordered_map>

#include "engine/graphics/tilemap.hpp"
#include "engine/scene/handle.hpp"
#include "game/editor/block_tile.hpp"

namespace game {

class EditorTilemap {
  public:
    /// Where it is drawn (may be empty: then it only keeps the tiles).
    engine::Handle<engine::Tilemap> view;

    [[nodiscard]] const BlockTile* GetTile(Vector3Int cell) const;
    [[nodiscard]] bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    void SetTile(Vector3Int cell, const BlockTile& tile);
    void ClearTile(Vector3Int cell);
    void ClearAll();
    [[nodiscard]] size_t Count() const { return tiles_.size(); }

    /// The cell of a world position.
    static Vector3Int WorldToCell(engine::Vec2 world);
    static engine::Vec2 CellCentre(Vector3Int cell) { return {cell.x + 0.5f, cell.y + 0.5f}; }

  private:
    static int64_t Key(Vector3Int c) {
        return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y);
    }
    void Draw(Vector3Int cell, const BlockTile* tile);
    std::unordered_map<int64_t, BlockTile> tiles_;
};

/// The three layers, indexed by BlockLayer.
using EditorTilemaps = std::array<EditorTilemap, 3>;

/// Whether a cell is on a grid of this size (both bounds inclusive).
inline bool InsideGrid(Vector3Int cell, Vector2Int size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x <= size.x && cell.y <= size.y;
}
inline bool InsideGrid(engine::Vec2 p, Vector2Int size) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(size.x) && p.y <= static_cast<float>(size.y);
}

}  // namespace game
