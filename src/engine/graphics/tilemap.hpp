#pragma once
// A grid of cells, each with a sprite, a tint and a turn by quarters; the editor's canvas and
// large static decor. Cell (0, 0) has its lower-left corner at the object's origin. Only the
// chunks the camera sees are drawn.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

struct CellCoord {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CellCoord&) const = default;
};

class Tilemap : public Drawable {
  public:
    static constexpr int kChunk = 16;
    float cellSize = 1.0f;

    struct Cell {
        std::string sprite;
        Color tint{};
        int quarterTurns = 0;  // counter-clockwise
    };
    void SetCell(CellCoord cell, const Cell& value);
    void ClearCell(CellCoord cell);
    void ClearAll();
    /// The cell's contents, or false when it is empty.
    bool GetCell(CellCoord cell, Cell& out) const;
    [[nodiscard]] size_t CellCount() const { return count_; }

    /// The centre of a cell in world space.
    [[nodiscard]] Vec2 CellToWorld(CellCoord cell) const;
    [[nodiscard]] CellCoord WorldToCell(Vec2 world) const;

    [[nodiscard]] Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;
    /// Cells drawn last frame.
    [[nodiscard]] size_t DrawnCells() const { return drawn_; }

  private:
    struct Slot {
        uint16_t sprite = 0;  // index into palette_ + 1; 0 is empty
        uint8_t turns = 0;
        Color tint;
    };
    struct Chunk {
        Slot slots[kChunk * kChunk];
        int used = 0;
    };
    struct Paint {
        std::string sprite;
        TextureRef texture{0, {}, 0, 0};
        int pixels = 0;
    };
    static int64_t ChunkKey(int cx, int cy) {
        return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy);
    }
    uint16_t PaletteIndex(const std::string& sprite);

    std::unordered_map<int64_t, Chunk> chunks_;
    std::vector<Paint> palette_;
    size_t count_ = 0;
    size_t drawn_ = 0;
    int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;  // cell bounds of what was ever set
};

}  // namespace engine
