/*
 * Replaces one tile of a grid cell with a copy turned to the next entry of its own rotation list.
 * Do keeps the old tile and its layer for UnDo; after a Do that returned false there is nothing to
 * restore.
 */
#include "game/editor/rotate_tool.hpp"

#include "game/editor/constructor.hpp"

namespace game {

RotateTool::RotateTool(Constructor& c, engine::Vec2 touch)
    : constructor(c), touchPos(EditorTilemap::WorldToCell(touch)) {}

bool RotateTool::Do() {
    if (!InsideGrid(touchPos, constructor.Size())) return false;
    for (int layer = 0; layer < 3; ++layer) {
        EditorTilemap& map = constructor.tilemaps[static_cast<size_t>(layer)];
        const BlockTile* found = map.GetTile(touchPos);
        if (!found || found->rotations.empty()) continue;
        const auto& r = found->rotations;
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i].ZAngle != found->Block.ZAngle) continue;
            // The list wraps round: with angles 0, 90, 180 and 270, a tile at 270 has i = 3 and
            // gets entry 4 % 4 = 0.
            const BlockRotation& next = r[(i + 1) % r.size()];
            before_ = *found;
            layer_ = layer;
            BlockTile turned = *found;
            turned.Block.ZAngle = next.ZAngle;
            if (!next.sprite.empty()) turned.sprite = next.sprite;
            map.SetTile(touchPos, turned);
            return true;
        }
    }
    return false;
}

void RotateTool::UnDo() {
    if (!before_) return;
    EditorTilemap& map = constructor.tilemaps[static_cast<size_t>(layer_)];
    // A cell that has been emptied since the turn stays empty.
    if (map.HasTile(touchPos)) map.SetTile(touchPos, *before_);
}

}  // namespace game
