/*
 * Applies one flag to a block's sprite, collider and canExplode together, so that they agree after
 * each call; a missing renderer or collider is skipped.
 */
#include "game/blocks/shown_block.hpp"

#include "engine/graphics/sprite_renderer.hpp"

namespace game {

void ShowBlock(BlockBehaviour& block, const engine::Handle<engine::Collider>& collider,
               const std::string& visible, const std::string& hidden, bool shown) {
    if (engine::SpriteRenderer* sprite = block.spriteRenderer.Get())
        sprite->SetSprite(shown ? visible : hidden);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(shown);
    block.canExplode = shown;
}

}  // namespace game
