/*
 * A single tween stores the block's heat as its position: Contact runs it forwards, UnContact runs
 * it back, and reaching the end swaps the block for its spike.
 */
#include "game/blocks/hot_block_behaviour.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

namespace game {

void HotBlockBehaviour::Start() {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    engine::Handle<engine::SpriteRenderer> held(sprite);
    // Auto-kill is off because touches keep driving this same tween to and fro.
    tween = engine::Tween::To(
                *this, [held] { return held.Get() ? held->color : engine::Color{}; },
                [held](engine::Color c) {
                    if (held.Get()) held->color = c;
                },
                engine::Color{1, 0, 0, 1}, hotDelay)
                .SetEase(engine::Ease::Linear)
                .SetAutoKill(false)
                .OnComplete([this] { OnAnimComplete(); })
                .Pause();
}

void HotBlockBehaviour::Contact() {
    // A cooling tween has to be turned round and goes on from the heat left. With hotDelay 2,
    // heating for 1.5 seconds and cooling for 1 leaves 0.5, so 1.5 more burn it out.
    if (tween.IsBackwards()) {
        tween.PlayForward();
    } else {
        tween.Play();
    }
}

void HotBlockBehaviour::UnContact() {
    if (tween.IsPlaying()) tween.PlayBackwards();
}

void HotBlockBehaviour::OnAnimComplete() {
    if (GetObject().Destroying()) return;
    if (spike) InstantiateBlock(*spike, GetTransform().Position());
    engine::World().Destroy(GetObject());
}

}  // namespace game
