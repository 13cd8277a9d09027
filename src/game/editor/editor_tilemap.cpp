/*
 * Builds tiles from palette entries and stores them by cell, passing each change on to the view if
 * there is one. The stored tiles are the data the tools read; the view only shows them.
 */
#include "game/editor/editor_tilemap.hpp"

#include <cmath>

namespace game {

BlockTile PaletteEntry::MakeTile() const {
    BlockTile tile;
    tile.sprite = sprite;
    tile.color = color;
    tile.Block.BlockType = blockType;
    tile.Block.BlockLayer = blockLayer;
    tile.Block.SwitchDelay = delay;
    if (tmpl) {
        tile.Block.FromBlock = tmpl->fromBlock;
        tile.Block.ToBlock = tmpl->toBlock;
        tile.Block.ConnectedBlockType = tmpl->connectedType;
    }
    // A new tile starts without a partner, whatever its template says about connections.
    tile.Block.ConnectedBlockPos = kNoCell;
    tile.rotations = rotations;
    tile.dragToRotate = dragToRotate;
    return tile;
}

PlaceSound PlaceSoundOf(BlockType type) {
    const int t = static_cast<int>(type);
    // Works on the enum's numeric values, so renumbering BlockType changes the sounds.
    if ((t >= 25 && t <= 33) || t == 44 || t == 77 || t == 78) return PlaceSound::Back;
    if ((t >= 36 && t <= 40) || t == 59 || t == 60 || t == 68) return PlaceSound::Gear;
    return PlaceSound::Block;
}

// The pointer leads into the map and dies when the cell is cleared; copy the tile to keep it
// longer.
const BlockTile* EditorTilemap::GetTile(Vector3Int cell) const {
    auto it = tiles_.find(Key(cell));
    return it == tiles_.end() ? nullptr : &it->second;
}

void EditorTilemap::SetTile(Vector3Int cell, const BlockTile& tile) {
    BlockTile& slot = tiles_[Key(cell)];
    slot = tile;
    Draw(cell, &slot);
}

void EditorTilemap::ClearTile(Vector3Int cell) {
    tiles_.erase(Key(cell));
    Draw(cell, nullptr);
}

void EditorTilemap::ClearAll() {
    tiles_.clear();
    if (view) view->ClearAll();
}

Vector3Int EditorTilemap::WorldToCell(engine::Vec2 world) {
    // Floor, not a plain cast: -0.5 belongs to cell -1, while a cast would give 0.
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)), 0};
}

void EditorTilemap::Draw(Vector3Int cell, const BlockTile* tile) {
    if (!view) return;
    if (!tile) {
        view->ClearCell({cell.x, cell.y});
        return;
    }
    const int quarters = static_cast<int>(std::lround(tile->Block.ZAngle / 90.0f));
    // Brings the turn into 0 to 3, negatives included: -90 gives -1, then 3.
    view->SetCell({cell.x, cell.y}, {tile->sprite, tile->color, ((quarters % 4) + 4) % 4});
}

}  // namespace game
