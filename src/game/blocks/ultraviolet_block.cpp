#include "game/blocks/ultraviolet_block.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "game/blocks/shown_block.hpp"

namespace game {

void UltravioletBlock::Set(bool active) {
    for (const auto& block : ultravioletBlocks) {
        if (UltravioletBlock* b = block.Get()) ShowBlock(*b, b->Collider2D, b->visible, b->hidden, active);
    }
}

// Hidden at the start, but whether it can be blown up stays the template's until the first switch.
void UltravioletBlock::Initialization() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSprite(hidden);
    if (engine::Collider* c = Collider2D.Get()) c->SetEnabled(false);
    ultravioletBlocks.emplace_back(this);
}

void UltravioletBlock::OnDestroyed() {
    BlockBehaviour::OnDestroyed();
    Unregister(ultravioletBlocks, this);
}

}  // namespace game
