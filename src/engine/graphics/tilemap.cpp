/*
 * Keeps a sparse grid of sprite cells in chunks that exist only while they hold a cell, and draws
 * the part inside the camera's view. Slots store a palette number instead of a sprite name, and
 * the palette entry holds the texture shared by the cells with that sprite. Edits keep the cell
 * count and chunk counts in step, while bounds and palette do not shrink when a single cell is
 * cleared.
 */
#include "engine/graphics/tilemap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/pose.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/textures.hpp"

namespace engine {
namespace {
// Rounds down where plain division rounds towards zero, so chunks continue evenly below 0: cell -1
// is in chunk -1 at place 15 (see Mod), and cell -17 in chunk -2. b must be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int Mod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}
}  // namespace

// Palette numbers start at 1 because 0 marks an empty slot. Entries are never removed, so the
// numbers held in slots keep their meaning.
uint16_t Tilemap::PaletteIndex(const std::string& sprite) {
    for (size_t i = 0; i < palette_.size(); ++i) {
        if (palette_[i].sprite == sprite) return static_cast<uint16_t>(i + 1);
    }
    palette_.push_back({sprite});
    return static_cast<uint16_t>(palette_.size());
}

void Tilemap::SetCell(CellCoord cell, const Cell& value) {
    if (value.sprite.empty()) return ClearCell(cell);
    Chunk& chunk = chunks_[ChunkKey(FloorDiv(cell.x, kChunk), FloorDiv(cell.y, kChunk))];
    Slot& s = chunk.slots[Mod(cell.y, kChunk) * kChunk + Mod(cell.x, kChunk)];
    if (s.sprite == 0) {
        ++chunk.used;
        ++count_;
    }
    s.sprite = PaletteIndex(value.sprite);
    // Brings turns into 0 to 3, so -1 becomes 3; Draw relies on that range.
    s.turns = static_cast<uint8_t>(Mod(value.quarterTurns, 4));
    s.tint = value.tint;
    // Bounds begin as 0 to -1, meaning none yet. Without this, a first cell at (5, 5) would give
    // bounds from 0 to 5.
    if (maxX_ < minX_) {
        minX_ = maxX_ = cell.x;
        minY_ = maxY_ = cell.y;
    }
    minX_ = std::min(minX_, cell.x);
    maxX_ = std::max(maxX_, cell.x);
    minY_ = std::min(minY_, cell.y);
    maxY_ = std::max(maxY_, cell.y);
    MarkChanged();
}

void Tilemap::ClearCell(CellCoord cell) {
    auto it = chunks_.find(ChunkKey(FloorDiv(cell.x, kChunk), FloorDiv(cell.y, kChunk)));
    if (it == chunks_.end()) return;
    Slot& s = it->second.slots[Mod(cell.y, kChunk) * kChunk + Mod(cell.x, kChunk)];
    if (s.sprite == 0) return;
    s = Slot{};
    --count_;
    if (--it->second.used == 0) chunks_.erase(it);
    MarkChanged();
}

void Tilemap::ClearAll() {
    chunks_.clear();
    count_ = 0;
    minX_ = minY_ = 0;
    maxX_ = maxY_ = -1;
    MarkChanged();
}

bool Tilemap::GetCell(CellCoord cell, Cell& out) const {
    auto it = chunks_.find(ChunkKey(FloorDiv(cell.x, kChunk), FloorDiv(cell.y, kChunk)));
    if (it == chunks_.end()) return false;
    const Slot& s = it->second.slots[Mod(cell.y, kChunk) * kChunk + Mod(cell.x, kChunk)];
    if (s.sprite == 0) return false;
    out = {palette_[s.sprite - 1].sprite, s.tint, s.turns};
    return true;
}

Vec2 Tilemap::CellToWorld(CellCoord cell) const {
    return GetTransform().TransformPoint({(cell.x + 0.5f) * cellSize, (cell.y + 0.5f) * cellSize});
}

CellCoord Tilemap::WorldToCell(Vec2 world) const {
    Vec2 local = GetTransform().InverseTransformPoint(world);
    // floor keeps points left of the origin out of cell 0: local x -0.2 at cell size 1 is cell -1.
    return {static_cast<int>(std::floor(local.x / cellSize)),
            static_cast<int>(std::floor(local.y / cellSize))};
}

Rect Tilemap::WorldBounds() const {
    Vec2 at = GetTransform().Position();
    if (count_ == 0) return {at.x, at.y, 0, 0};
    // Both ends are included, hence the + 1: cells 2 to 4 are three cells wide.
    return WorldPose::Of(GetTransform())
        .Bounds({minX_ * cellSize, minY_ * cellSize, (maxX_ - minX_ + 1) * cellSize,
                 (maxY_ - minY_ + 1) * cellSize});
}

void Tilemap::Draw(DrawContext& ctx) {
    drawn_ = 0;
    if (count_ == 0) return;
    WorldPose pose = WorldPose::Of(GetTransform());
    float ppu = ctx.camera.PixelsPerUnit();
    int px = SpritePixels(cellSize * RasterScale(pose.scale.x) * ppu);
    // The view in the map's cells (the inverse of the pose, through the view's corners).
    Rect view = ctx.camera.ViewRect();
    const Transform& t = GetTransform();
    // All four corners are needed because a turned map sees the view as a tilted box; the loop
    // below takes the range round it, which may include cells just outside the view.
    Vec2 c[4] = {t.InverseTransformPoint(view.Min()), t.InverseTransformPoint(view.Max()),
                 t.InverseTransformPoint({view.x, view.y + view.h}),
                 t.InverseTransformPoint({view.x + view.w, view.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    int cx0 = std::max(minX_, static_cast<int>(std::floor(x0 / cellSize)));
    int cx1 = std::min(maxX_, static_cast<int>(std::floor(x1 / cellSize)));
    int cy0 = std::max(minY_, static_cast<int>(std::floor(y0 / cellSize)));
    int cy1 = std::min(maxY_, static_cast<int>(std::floor(y1 / cellSize)));
    if (cx1 < cx0 || cy1 < cy0) return;
    for (int ky = FloorDiv(cy0, kChunk); ky <= FloorDiv(cy1, kChunk); ++ky) {
        for (int kx = FloorDiv(cx0, kChunk); kx <= FloorDiv(cx1, kChunk); ++kx) {
            auto it = chunks_.find(ChunkKey(kx, ky));
            if (it == chunks_.end()) continue;
            for (int j = 0; j < kChunk; ++j) {
                int cy = ky * kChunk + j;
                if (cy < cy0 || cy > cy1) continue;
                for (int i = 0; i < kChunk; ++i) {
                    int cx = kx * kChunk + i;
                    const Slot& s = it->second.slots[j * kChunk + i];
                    if (s.sprite == 0 || cx < cx0 || cx > cx1) continue;
                    Paint& paint = palette_[s.sprite - 1];
                    // Loaded again when the zoom changes the pixel size or the store has let the
                    // texture go. It lives in the palette, so cells with the same sprite share one
                    // load.
                    if (paint.pixels != px || !ctx.textures.Current(paint.texture)) {
                        paint.texture = LoadSprite(ctx.textures, paint.sprite, px, px);
                        paint.pixels = px;
                    }
                    if (!paint.texture.Valid()) continue;
                    float lx = cx * cellSize, ly = cy * cellSize;
                    Vec2 world[4] = {pose.Apply({lx, ly + cellSize}),
                                     pose.Apply({lx + cellSize, ly + cellSize}),
                                     pose.Apply({lx + cellSize, ly}), pose.Apply({lx, ly})};
                    // A quarter turn counter-clockwise moves each texture corner to the next one
                    // round the cell the other way.
                    Vec2 corners[4];
                    // world runs clockwise from the upper left. With one turn, texture corner 0
                    // takes world[3], the lower left; the + 4 keeps the index from going negative.
                    for (int k = 0; k < 4; ++k)
                        corners[k] = ctx.camera.WorldToScreen(world[(k + 4 - s.turns) % 4]);
                    ctx.list.AddQuad(paint.texture, corners, s.tint);
                    ++drawn_;
                }
            }
        }
    }
}

}  // namespace engine
