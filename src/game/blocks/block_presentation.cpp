// What a block shows: its renderer, tint and palette sprite.
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

void BlockBehaviour::TakeRenderer() {
    // The search includes children, so the sprite may sit on an object below the block's own.
    if (!spriteRenderer) spriteRenderer = GetObject().GetInChildren<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSortingLayer("Blocks");
}

// Falls back to a renderer on the object itself while the handle is empty, and to a default colour
// when there is neither.
engine::Color BlockBehaviour::SpriteColor() const {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer->color;
    if (auto* own = GetObject().Get<engine::SpriteRenderer>()) return own->color;
    return {};
}

// False without a renderer, so such a block explodes silently.
bool BlockBehaviour::InView() const {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer && renderer->IsVisible();
}

// Without a renderer, spriteForConstructor is returned even when needDefaultSprite is set.
std::string BlockBehaviour::GetUISprite() const {
    if (!needDefaultSprite) return spriteForConstructor;
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer ? renderer->sprite : spriteForConstructor;
}

}  // namespace game
