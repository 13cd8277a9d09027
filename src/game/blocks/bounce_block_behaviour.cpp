/*
 * Drives two independent visuals: an overlay that changes through its effects from the moment the
 * block is enabled, and a half-second flash of the block's own sprite on contact. Each goes
 * through its own renderer handle and routine.
 */
#include "game/blocks/bounce_block_behaviour.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/random.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void BounceBlockBehaviour::OnCreate() {
    BlockBehaviour::OnCreate();
    // Has to follow the base call, which fills spriteRenderer when none was given; the flash
    // returns to this sprite.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) defaultSprite = renderer->sprite;
}

void BounceBlockBehaviour::OnEnable() {
    if (effects.empty() || !effectsRenderer) return;
    // Matches no effect, so the first draw may pick any of them.
    index = -1;
    StartRoutine(Co_SetEffects());
}

engine::Routine BounceBlockBehaviour::Co_SetEffects() {
    const int count = static_cast<int>(effects.size());
    // A single effect is set once and left: the draw below repeats until it gets a different
    // index, which with one effect would never happen.
    if (count == 1) {
        index = 0;
        if (engine::SpriteRenderer* overlay = effectsRenderer.Get()) overlay->SetSprite(effects[0]);
        co_return;
    }
    while (true) {
        // No effect shows twice running; with two they simply alternate.
        int next = index;
        while (next == index) next = engine::World().GetRandom().Range(0, count);
        index = next;
        if (engine::SpriteRenderer* overlay = effectsRenderer.Get())
            overlay->SetSprite(effects[static_cast<size_t>(index)]);
        co_await engine::Wait::Seconds(0.25f);
    }
}

void BounceBlockBehaviour::Contact() {
    PlayTouchSound();
    StartRoutine(Co_SetLightSprite());
}

void BounceBlockBehaviour::PlayTouchSound() {
    if (_sound) AudioManager::PlaySound(_sound);
}

engine::Routine BounceBlockBehaviour::Co_SetLightSprite() {
    ShowSprite(lightSprite);
    co_await engine::Wait::Seconds(0.5f);
    ShowSprite(defaultSprite);
}

void BounceBlockBehaviour::ShowSprite(const std::string& sprite) {
    // An empty name leaves the current sprite, so a block without a lightSprite keeps its look
    // when touched.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && !sprite.empty())
        renderer->SetSprite(sprite);
}

bool BounceBlockBehaviour::Seen() const {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer && renderer->IsVisible();
}

}  // namespace game
