/*
 * Erases one tile and remembers enough to restore it. Do copies the tile, and its partner if it
 * has one, before clearing the map, the list and the line between them; UnDo puts back those
 * copies. Both also keep the count of extra lives in step.
 */
#include "game/editor/erase_tool.hpp"

#include <algorithm>

#include "game/editor/constructor.hpp"

namespace game {
namespace {

long FirstIndex(const std::deque<Vector3Int>& cells, Vector3Int cell) {
    auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : static_cast<long>(it - cells.begin());
}

}  // namespace

EraseTool::EraseTool(Constructor& c, engine::Vec2 touch) : EraseTool(c, EditorTilemap::WorldToCell(touch)) {}

EraseTool::EraseTool(Constructor& c, Vector3Int cell) : constructor(c), touchPos(cell) {}

bool EraseTool::Do() {
    if (!InsideGrid(touchPos, constructor.Size())) return false;
    // Goes from layer 2 down to 0; a constant block is passed over, so a tile on a lower layer can
    // still be erased.
    for (int layer = 2; layer >= 0; --layer) {
        EditorTilemap& map = constructor.tilemaps[static_cast<size_t>(layer)];
        const BlockTile* found = map.GetTile(touchPos);
        if (!found || found->Block.BlockType == BlockType::constantBlock) continue;
        // Copied because found points into the map and is invalid after ClearTile.
        tile = *found;
        if (tile->HasPartner()) {
            const Vector3Int partner = tile->Block.ConnectedBlockPos;
            const BlockTile* other = map.GetTile(partner);
            // If the partner is missing or constant, conTile stays empty and UnDo restores a
            // single tile.
            if (other && other->Block.BlockType != BlockType::constantBlock) {
                conTile = *other;
                const long own = FirstIndex(constructor.tilesPos, touchPos);
                const long theirs = FirstIndex(constructor.tilesPos, partner);
                // Must be worked out before either cell is unlisted. With the partner at index 2
                // and this cell at 5 it is true.
                partnerListedFirst_ = theirs >= 0 && (own < 0 || theirs < own);
                map.ClearTile(partner);
                constructor.RemoveLine(touchPos);
                constructor.RemoveLine(partner);
                constructor.Unlist(partner);
            }
        }
        if (tile->Block.BlockType == BlockType::extraLife) --constructor.currentExtraLifes;
        map.ClearTile(touchPos);
        constructor.Unlist(touchPos);
        constructor.PlaySound(constructor.RemoveBlock);
        return true;
    }
    return false;
}

void EraseTool::UnDo() {
    if (!tile) return;
    EditorTilemap& map = constructor.tilemaps[static_cast<size_t>(tile->Block.BlockLayer) % 3];
    const bool pair = tile->HasPartner() && conTile;
    const Vector3Int partner = tile->Block.ConnectedBlockPos;
    // Cells return at the end of the list, not at their old index, so only the order within the
    // pair is kept.
    if (pair && partnerListedFirst_) {
        map.SetTile(partner, *conTile);
        constructor.tilesPos.push_back(partner);
    }
    if (tile->Block.BlockType == BlockType::extraLife) ++constructor.currentExtraLifes;
    map.SetTile(touchPos, *tile);
    constructor.tilesPos.push_back(touchPos);
    if (pair && !partnerListedFirst_) {
        map.SetTile(partner, *conTile);
        constructor.tilesPos.push_back(partner);
    }
    if (pair) {
        // The line runs from the half listed first, as the level build and the brush draw it.
        if (partnerListedFirst_) {
            constructor.AddLine(partner, touchPos, conTile->Block.BlockType);
        } else {
            constructor.AddLine(touchPos, partner, tile->Block.BlockType);
        }
    }
    constructor.PlayPlaceSound(tile->Block.BlockType);
}

}  // namespace game
