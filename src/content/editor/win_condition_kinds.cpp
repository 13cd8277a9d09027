// The kinds a win condition may name: those whose blocks can leave a level while it is played.
#include <algorithm>

#include "content/blocks/block_catalogue.hpp"
#include "content/editor/editor_scene.hpp"

namespace content {
namespace {

using game::BlockType;

bool IsPickup(BlockType type) {
    switch (type) {
        case BlockType::resetBonus:
        case BlockType::jumpBonus:
        case BlockType::dashBonus:
        case BlockType::bhopBonus:
        case BlockType::rageBonus:
        case BlockType::timeBonus:
        case BlockType::allJumpBonus:
        case BlockType::groundJumpBonus:
        case BlockType::goldBonus:
        case BlockType::invicibilityBonus:
        case BlockType::propellerBonus:
        case BlockType::extraLife:
        case BlockType::whiteGear:
            return true;
        default:
            return false;
    }
}

/// Enemies die; the two turn markers are only signs for them.
bool IsEnemy(const BlockKind& kind) {
    return kind.group == PaletteGroup::Enemies && kind.type != BlockType::enemyTurn &&
           kind.type != BlockType::enemyTurnActive;
}

/// Which of the offered kinds come first: collected, then killed, then broken or blown up.
int Rank(const BlockKind& kind) {
    if (kind.type == BlockType::goldBonus) return 0;
    if (IsPickup(kind.type)) return 1;
    if (IsEnemy(kind)) return 2;
    // Used up by rage: the aura stands while the robot has rage to spend.
    if (kind.type == BlockType::violetAura) return 3;
    return 4;
}

}  // namespace

bool CanBeWinCondition(const BlockKind& kind) {
    return kind.canExplode || IsPickup(kind.type) || IsEnemy(kind) || kind.type == BlockType::violetAura;
}

std::vector<BlockType> WinConditionKinds() {
    std::vector<const BlockKind*> kinds;
    for (const BlockKind& kind : BlockKinds()) {
        if (CanBeWinCondition(kind)) kinds.push_back(&kind);
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const BlockKind* a, const BlockKind* b) { return Rank(*a) < Rank(*b); });
    std::vector<BlockType> types;
    types.reserve(kinds.size());
    for (const BlockKind* kind : kinds) types.push_back(kind->type);
    return types;
}

}  // namespace content
