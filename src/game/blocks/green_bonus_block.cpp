/*
 * Keeps the blocks of this kind in one static list, filled by Initialization and emptied by
 * OnDestroyed, so that Set can switch them together.
 */
#include "game/blocks/green_bonus_block.hpp"

#include "game/blocks/shown_block.hpp"

namespace game {

void GreenBonusBlock::Set(bool active) {
    for (const auto& block : blocks) {
        if (GreenBonusBlock* b = block.Get()) b->SetOne(active);
    }
}

void GreenBonusBlock::SetOne(bool active) {
    // An inverted block flips the request: active true gives false here and hides it.
    ShowBlock(*this, Collider2D, visible, hidden, active != inverted);
}

void GreenBonusBlock::Initialization() {
    SetOne(false);
    blocks.emplace_back(this);
}

void GreenBonusBlock::OnDestroyed() {
    Unregister(blocks, this);
    BlockBehaviour::OnDestroyed();
}

}  // namespace game
