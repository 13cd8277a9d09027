/*
 * One placement of a tile that can be done, turned and undone. Do puts the tile on its layer's
 * tilemap and lists its cell; for a kind that comes in pairs, the constructor's needOneMore
 * carries the expected partner from one tool to the next. When that partner arrives, ConnectBlocks
 * links the two cells, and UnDo then removes both.
 */
#include "game/editor/brush_tool.hpp"

#include <algorithm>
#include <cmath>

#include "game/editor/constructor.hpp"

namespace game {

BrushTool::BrushTool(Constructor& c, engine::Vec2 touch, BlockTile t)
    : BrushTool(c, EditorTilemap::WorldToCell(touch), std::move(t)) {}

// The layer is read from the member tile, as t has been moved from by then, so tile must be
// initialised before tilemap. A partner position copied with the tile is dropped, since it belongs
// to another placement.
BrushTool::BrushTool(Constructor& c, Vector3Int cell, BlockTile t)
    : constructor(c),
      touchPos(cell),
      tile(std::move(t)),
      tilemap(c.tilemaps[static_cast<size_t>(tile.Block.BlockLayer) % 3]) {
    tile.Block.ConnectedBlockPos = kNoCell;
}

// Returns true for a lone tile or a first half, false when the cell is outside or taken, and also
// when the tile completes a pair.
bool BrushTool::Do() {
    if (!InsideGrid(touchPos, constructor.Size()) || tilemap.HasTile(touchPos)) return false;
    if (tile.Block.BlockType == BlockType::extraLife) ++constructor.currentExtraLifes;
    tilemap.SetTile(touchPos, tile);
    constructor.tilesPos.push_back(touchPos);
    constructor.PlayPlaceSound(tile.Block.BlockType);
    // A pending half is waiting: the expected kind completes the pair, while any other kind takes
    // the pending half back and is then handled as a new placement.
    if (constructor.needOneMore != BlockType::none) {
        if (constructor.needOneMore == tile.Block.BlockType) {
            ConnectBlocks();
            return false;
        }
        constructor.TakeBackPendingPair();
    }
    // Records which partner the next tool should bring; none for a kind without one.
    constructor.needOneMore = tile.Block.ConnectedBlockType;
    if (constructor.needOneMore != BlockType::none)
        constructor.SetPendingHalf(touchPos, tile.Block.BlockLayer);
    return true;
}

void BrushTool::ConnectBlocks() {
    auto& cells = constructor.tilesPos;
    if (cells.size() < 2) return;
    // Do has already listed this cell, so the entry before it is the first half.
    const Vector3Int a = cells[cells.size() - 2];
    const Vector3Int b = touchPos;
    if (const BlockTile* first = tilemap.GetTile(a)) {
        // Tiles are read-only in the map, so each half is copied, pointed at the other and set
        // again.
        BlockTile copy = *first;
        copy.Block.ConnectedBlockPos = b;
        tilemap.SetTile(a, copy);
    }
    if (const BlockTile* second = tilemap.GetTile(b)) {
        BlockTile copy = *second;
        copy.Block.ConnectedBlockPos = a;
        tilemap.SetTile(b, copy);
    }
    constructor.needOneMore = BlockType::none;
    constructor.AddLine(a, b, tile.Block.BlockType);
}

void BrushTool::UnDo() {
    // Whatever partner was awaited, the next placement starts afresh.
    constructor.needOneMore = BlockType::none;
    if (const BlockTile* placed = tilemap.GetTile(touchPos)) {
        if (placed->HasPartner()) {
            // The partner goes too, or it would keep pointing at an emptied cell.
            const Vector3Int partner = placed->Block.ConnectedBlockPos;
            tilemap.ClearTile(partner);
            constructor.Unlist(partner);
            constructor.RemoveLine(partner);
        }
        if (placed->Block.BlockType == BlockType::extraLife) --constructor.currentExtraLifes;
    }
    tilemap.ClearTile(touchPos);
    constructor.Unlist(touchPos);
    constructor.RemoveLine(touchPos);
    constructor.PlaySound(constructor.RemoveBlock);
}

// Angle of the finger around the cell's centre, counted counterclockwise from straight up, from 0
// to below 360. One unit left of the centre gives 90, one unit right gives 270.
float BrushTool::FingerAngle(Vector3Int c, engine::Vec2 touch) {
    const engine::Vec2 v{touch.x - (c.x + 0.5f), touch.y - (c.y + 0.5f)};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    float a = 0.0f;
    // At the exact centre there is no direction to divide by, and the result ends up as 0. The
    // clamp keeps rounding from pushing acos out of its range.
    if (length > 0.0f) a = std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    if (touch.x > static_cast<float>(c.x)) a = 360.0f - a;
    // Straight up measures 360 from the right half of the cell: the same direction as 0, which
    // every set of turns brackets.
    return a >= 360.0f ? a - 360.0f : a;
}

// Finds the two neighbouring turns around the angle and returns the index of the nearer, a tie
// going to the higher. More than two turns must be sorted by ascending ZAngle. With 0, 90, 180 and
// 270, a finger at 320 lies between 270 and 360: 50 against 40, so index 0 wins.
int BrushTool::PickRotation(const std::vector<BlockRotation>& r, float a) {
    const int n = static_cast<int>(r.size());
    int lo = 0, hi = 0;
    if (n == 2) {
        hi = 1;
    } else if (n > 2) {
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            const float upper = last ? r[0].ZAngle + 360.0f : r[i + 1].ZAngle;
            if (r[i].ZAngle <= a && a < upper) {
                lo = i;
                hi = last ? 0 : i + 1;
                break;
            }
        }
    }
    // Fewer than two turns, or no pair around the angle.
    if (lo == 0 && hi == 0) return -1;
    // Past the last turn, the first one counts a full circle further on, so the distances compare
    // properly.
    const float hiAngle = (lo == n - 1 && hi == 0) ? r[0].ZAngle + 360.0f : r[hi].ZAngle;
    return std::abs(a - r[lo].ZAngle) >= std::abs(a - hiAngle) ? hi : lo;
}

void BrushTool::Correct(engine::Vec2 touch) {
    const BlockTile* placed = tilemap.GetTile(touchPos);
    if (!placed) return;
    BlockTile t = *placed;
    const int pick = PickRotation(t.rotations, FingerAngle(touchPos, touch));
    // With no turn to pick, the constructor's undo is called and the tile is not written back.
    if (pick < 0) {
        constructor.UnDo();
        return;
    }
    t.Block.ZAngle = t.rotations[static_cast<size_t>(pick)].ZAngle;
    // A turn without a sprite of its own keeps the one the tile already shows.
    if (!t.rotations[static_cast<size_t>(pick)].sprite.empty())
        t.sprite = t.rotations[static_cast<size_t>(pick)].sprite;
    tilemap.SetTile(touchPos, t);
}

}  // namespace game
