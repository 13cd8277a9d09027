#pragma once
// What one cell of the editor's grid holds: the piece as the level document stores it, with how
// it is drawn and the turns it offers. A palette entry is the same for a kind before it is placed.
#include <string>
#include <vector>

#include "engine/scene/math.hpp"
#include "game/blocks/block_rotation.hpp"
#include "game/blocks/block_template.hpp"
#include "game/foundation/level.hpp"

namespace game {

inline constexpr Vector3Int kNoCell{-1, -1, -1};

struct BlockTile {
    /// The piece; its BlockPosition is not read: the cell the tile sits in is.
    game::Block Block;
    std::string sprite;
    engine::Color color{1, 1, 1, 1};
    std::vector<BlockRotation> rotations;
    bool dragToRotate = false;

    [[nodiscard]] bool HasPartnerKind() const { return Block.ConnectedBlockType != BlockType::none; }
    [[nodiscard]] bool HasPartner() const { return HasPartnerKind() && Block.ConnectedBlockPos != kNoCell; }
};

/// A kind as the palette offers it: its template and what the editor shows of it.
struct PaletteEntry {
    const BlockTemplate* tmpl = nullptr;
    BlockType blockType = BlockType::none;
    BlockLayer blockLayer = BlockLayer::middleLayer;
    float delay = 0.0f;
    std::string sprite;
    engine::Color color{1, 1, 1, 1};
    std::vector<BlockRotation> rotations;
    bool dragToRotate = false;

    /// A fresh tile of this kind with no partner placed yet.
    [[nodiscard]] BlockTile MakeTile() const;
};

using PaletteGroupEntries = std::vector<PaletteEntry>;

/// Placing sound classes by kind: backgrounds, gears and pickups, everything else.
enum class PlaceSound { Block, Gear, Back };
PlaceSound PlaceSoundOf(BlockType type);

}  // namespace game
