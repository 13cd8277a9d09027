/*
 * Blocks enter a static list in Initialization and leave it in OnDestroyed; Set walks that list to
 * switch them all.
 */
#include "game/blocks/invisible_sliding_block.hpp"

#include "game/blocks/shown_block.hpp"

namespace game {

void InvisibleSlidingBlock::Set(bool active) {
    for (const auto& block : blocks) {
        if (InvisibleSlidingBlock* b = block.Get()) b->SetOne(active);
    }
}

void InvisibleSlidingBlock::SetOne(bool active) {
    ShowBlock(*this, Collider2D, visible, hidden, active);
}

void InvisibleSlidingBlock::Initialization() {
    // Hidden until the first Set(true), whatever state the template had.
    SetOne(false);
    blocks.emplace_back(this);
}

void InvisibleSlidingBlock::OnDestroyed() {
    Unregister(blocks, this);
    BlockBehaviour::OnDestroyed();
}

}  // namespace game
