#pragma once
// Force and jump zones are counted in on entry and out on exit, by the robot and the enemies alike.
#include "engine/scene/math.hpp"
#include "game/foundation/block_type.hpp"

namespace game {

/// Counts a force or jump zone in (entering) or out; false for any other block, which is left alone.
template <typename Count>
bool CountZone(BlockType type, bool entering, engine::Vec2& forceBlocks, Count& jumpBonus) {
    const float step = entering ? 1.0f : -1.0f;
    const Count jump = entering ? Count{1} : Count{-1};
    switch (type) {
        case BlockType::forceRight:
            forceBlocks.x += step;
            return true;
        case BlockType::forceUp:
            forceBlocks.y += step;
            return true;
        case BlockType::forceLeft:
            forceBlocks.x -= step;
            return true;
        case BlockType::forceDown:
            forceBlocks.y -= step;
            return true;
        case BlockType::jumpPlus:
            jumpBonus += jump;
            return true;
        case BlockType::jumpMinus:
            jumpBonus -= jump;
            return true;
        default:
            return false;
    }
}

}  // namespace game
