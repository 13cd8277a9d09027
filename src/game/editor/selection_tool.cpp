/*
 * Gathers the tiles inside a rectangle of cells and shifts them as a group, recording its erasing
 * and painting for undo. There are two stages, told apart by _isMovingStage: CorrectStartPos and
 * CorrectEndPos set the corners, then SetEndPos fixes the rectangle and has Scan copy its tiles.
 * From then on CorrectEndPos leads through TryMove and Translate to Move, which repaints from
 * those copies and not from the map. _lastTouchPos is the cell from which the next shift is
 * measured.
 */
#include "game/editor/selection_tool.hpp"

#include <cstdlib>

#include "game/editor/brush_tool.hpp"
#include "game/editor/constructor.hpp"
#include "game/editor/erase_tool.hpp"

namespace game {
namespace {

Vector3Int Add(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

}  // namespace

SelectionTool::SelectionTool(Constructor& c, engine::Vec2 touch, engine::Handle<engine::Object> zone)
    : _constructor(c), _startPos(EditorTilemap::WorldToCell(touch)), _selectionZone(zone) {}

void SelectionTool::UnDo() {
    // Newest first, because a later step may have painted over a cell that an earlier one erased.
    while (!_history.empty()) {
        _history.back()->UnDo();
        _history.pop_back();
    }
}

// Leaves the first steps in place, so a later UnDo no longer touches the ones handed over. The
// argument must not exceed Steps().
std::vector<std::shared_ptr<Tool>> SelectionTool::TakeSteps(size_t from) {
    std::vector<std::shared_ptr<Tool>> steps(_history.begin() + static_cast<long>(from), _history.end());
    _history.resize(from);
    return steps;
}

bool SelectionTool::CorrectStartPos(engine::Vec2 touch) {
    if (!InsideGrid(touch, _constructor.Size())) return false;
    (_isMovingStage ? _lastTouchPos : _startPos) = EditorTilemap::WorldToCell(touch);
    return true;
}

void SelectionTool::SetStartTouch(engine::Vec2 touch) {
    _lastTouchPos = EditorTilemap::WorldToCell(touch);
}

void SelectionTool::PlaceZone(engine::Vec2 centre, engine::Vec2 scale) {
    if (!_selectionZone) return;
    _selectionZone->GetTransform().SetPosition(centre);
    _selectionZone->GetTransform().SetLocalScale(scale);
    _selectionZone->SetActive(true);
}

void SelectionTool::CorrectEndPos(engine::Vec2 touch) {
    if (!InsideGrid(touch, _constructor.Size())) return;
    if (_isMovingStage) {
        TryMove(touch);
        return;
    }
    _endPos = EditorTilemap::WorldToCell(touch);
    // A cell covers one unit from its own coordinate, hence the + 1. Dragging from x = 2 to 4
    // gives centre (4 + 1 - 2) * 0.5 + 2 = 3.5 and width 3; dragging from 4 to 2 gives the same.
    PlaceZone({(_endPos.x + 1 - _startPos.x) * 0.5f + _startPos.x,
               (_endPos.y + 1 - _startPos.y) * 0.5f + _startPos.y},
              {static_cast<float>(std::abs(_startPos.x - _endPos.x) + 1),
               static_cast<float>(std::abs(_startPos.y - _endPos.y) + 1)});
}

bool SelectionTool::SetEndPos(engine::Vec2 touch) {
    // True tells the caller that the rectangle was already fixed; the call that fixes it returns
    // false.
    if (_isMovingStage) return true;
    if (InsideGrid(touch, _constructor.Size())) _endPos = EditorTilemap::WorldToCell(touch);
    // With no end cell recorded the selection is the single start cell.
    if (_endPos == kNoCell) _endPos = _startPos;
    // The drag may have gone in any direction; from here on the from corner holds the smaller x
    // and y.
    _fromCorner = {std::min(_startPos.x, _endPos.x), std::min(_startPos.y, _endPos.y), _startPos.z};
    _toCorner = {std::max(_startPos.x, _endPos.x), std::max(_startPos.y, _endPos.y), _endPos.z};
    _isMovingStage = true;
    _lastTouchPos = EditorTilemap::WorldToCell(touch);
    Scan({static_cast<float>(static_cast<int>(touch.x)), static_cast<float>(static_cast<int>(touch.y))});
    PlaceZone({(_toCorner.x + _fromCorner.x + 1) * 0.5f, (_toCorner.y + _fromCorner.y + 1) * 0.5f},
              {static_cast<float>(_toCorner.x - _fromCorner.x + 1),
               static_cast<float>(_toCorner.y - _fromCorner.y + 1)});
    return false;
}

// Walks the rectangle column by column, from the low side on an axis where v is zero or less and
// from the high side otherwise. The order decides which tile comes first in the list, and
// Translate takes its sound from that one.
void SelectionTool::Scan(engine::Vec2 v) {
    const bool fx = v.x <= 0, fy = v.y <= 0;
    const int x0 = fx ? _fromCorner.x : _toCorner.x, x1 = fx ? _toCorner.x : _fromCorner.x;
    const int y0 = fy ? _fromCorner.y : _toCorner.y, y1 = fy ? _toCorner.y : _fromCorner.y;
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    for (int x = x0;; x += sx) {
        for (int y = y0;; y += sy) {
            for (auto& map : _constructor.tilemaps) {
                if (const BlockTile* tile = map.GetTile({x, y, 0})) {
                    selectedTitles.blockTiles.push_back(*tile);
                    selectedTitles.blockPoses.push_back({x, y, 0});
                }
            }
            // Leaving after the last cell, and not before it, keeps both ends included whichever
            // way the step goes, and lets a rectangle one cell wide work.
            if (y == y1) break;
        }
        if (x == x1) break;
    }
    JoinPartners();
}

void SelectionTool::JoinPartners() {
    auto& tiles = selectedTitles.blockTiles;
    auto& poses = selectedTitles.blockPoses;
    auto indexOf = [&](Vector3Int cell, BlockLayer layer) {
        for (size_t j = 0; j < poses.size(); ++j) {
            if (poses[j] == cell && tiles[j].Block.BlockLayer == layer) return static_cast<int>(j);
        }
        return -1;
    };
    // The list grows inside this loop, so it is walked by index, and the partner's cell and layer
    // are copied before push_back can move the elements. Partners added here are visited in their
    // turn.
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i].HasPartner()) continue;
        const Vector3Int cell = tiles[i].Block.ConnectedBlockPos;
        const BlockLayer layer = tiles[i].Block.BlockLayer;
        if (indexOf(cell, layer) >= 0) continue;
        if (const BlockTile* other = _constructor.tilemaps[static_cast<size_t>(layer) % 3].GetTile(cell)) {
            tiles.push_back(*other);
            poses.push_back(cell);
        }
    }
    // Filled in only once the list is complete, since a partner may stand later in it than the
    // tile that names it.
    selectedTitles.partner.assign(tiles.size(), -1);
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].HasPartner())
            selectedTitles.partner[i] = indexOf(tiles[i].Block.ConnectedBlockPos, tiles[i].Block.BlockLayer);
    }
}

void SelectionTool::TryMove(engine::Vec2 touch) {
    const Vector3Int c = EditorTilemap::WorldToCell(touch);
    // A finger still in the same cell causes no erasing or repainting.
    if (c == _lastTouchPos) return;
    const Vector3Int d{c.x - _lastTouchPos.x, c.y - _lastTouchPos.y, 0};
    if (Translate(c, d)) return;
    const Vector2Int size = _constructor.Size();
    const Vector3Int clamped{std::clamp(c.x, 0, size.x), std::clamp(c.y, 0, size.y), 0};
    // When the full shift would leave the grid, half of it is tried. Integer division drops the
    // fraction: a shift of 5 becomes 2, and a shift of 1 becomes 0, which moves nothing.
    Translate(clamped, {d.x / 2, d.y / 2, 0});
}

bool SelectionTool::Translate(Vector3Int cell, Vector3Int d) {
    const Vector3Int from = Add(_fromCorner, d), to = Add(_toCorner, d);
    // Two opposite corners inside the grid mean that the whole rectangle is inside. False is
    // returned for this case alone, and it is what makes TryMove try the shorter shift.
    if (!InsideGrid(from, _constructor.Size()) || !InsideGrid(to, _constructor.Size())) return false;
    _fromCorner = from;
    _toCorner = to;
    if (!Move(d)) return true;
    if (!selectedTitles.blockTiles.empty())
        _constructor.PlayPlaceSound(selectedTitles.blockTiles[0].Block.BlockType);
    PlaceZone({(_toCorner.x + _fromCorner.x + 1) * 0.5f, (_toCorner.y + _fromCorner.y + 1) * 0.5f},
              {static_cast<float>(_toCorner.x - _fromCorner.x + 1),
               static_cast<float>(_toCorner.y - _fromCorner.y + 1)});
    _lastTouchPos = cell;
    return true;
}

bool SelectionTool::Move(Vector3Int d) {
    if (d == Vector3Int{}) return false;
    // Lives until Move returns, so the one place sound in Translate comes after it has gone.
    Constructor::QuietSounds quiet(_constructor);
    auto& poses = selectedTitles.blockPoses;
    // Old and new cells are all erased before the first tile is painted. Moving cells 2 and 3 by
    // one erases 2, 3, 3 and 4, then paints 3 and 4; with the two mixed, erasing for the second
    // tile would wipe out the first one just painted at 3.
    for (const Vector3Int& p : poses) {
        for (const Vector3Int& at : {p, Add(p, d)}) {
            auto eraser = std::make_shared<EraseTool>(_constructor, at);
            if (eraser->Do()) _history.push_back(eraser);
        }
    }
    // The two halves of a pair are painted one after the other, so that the second joins the first.
    std::vector<size_t> order;
    std::vector<bool> queued(poses.size(), false);
    // With partners 2, -1 and 0 the painting order becomes 0, 2, 1; queued keeps the second half
    // from being painted twice.
    for (size_t i = 0; i < poses.size(); ++i) {
        if (queued[i]) continue;
        order.push_back(i);
        queued[i] = true;
        const int j = selectedTitles.partner[i];
        if (j >= 0 && !queued[static_cast<size_t>(j)]) {
            order.push_back(static_cast<size_t>(j));
            queued[static_cast<size_t>(j)] = true;
        }
    }
    bool placed = false;
    for (size_t i : order) {
        const Vector3Int target = Add(poses[i], d);
        auto brush = std::make_shared<BrushTool>(_constructor, target, selectedTitles.blockTiles[i]);
        // Do's result only says whether the step belongs in the history, so success is judged by
        // the target cell going from empty to filled on the tile's own layer.
        const bool before =
            _constructor.tilemaps[static_cast<size_t>(selectedTitles.blockTiles[i].Block.BlockLayer) % 3]
                .HasTile(target);
        const bool recorded = brush->Do();
        const bool now =
            _constructor.tilemaps[static_cast<size_t>(selectedTitles.blockTiles[i].Block.BlockLayer) % 3]
                .HasTile(target);
        if (!before && now) {
            // Poses are changed in place and never reordered, which keeps the partner indices
            // valid for the next move.
            poses[i] = target;
            placed = true;
            if (recorded) _history.push_back(brush);
        }
    }
    return placed;
}

}  // namespace game
