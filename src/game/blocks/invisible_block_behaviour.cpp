/*
 * Contact and UnContact lead to MakeVisible and MakeInVisible, which share one tween handle and
 * replace whatever fade it holds. The two becoming flags tell which fade is running and are never
 * both set, while visibleNow changes only when a fade completes.
 */
#include "game/blocks/invisible_block_behaviour.hpp"

#include "engine/graphics/sprite_renderer.hpp"

namespace game {

// A fade takes its full time from whatever colour it starts at: cut off at alpha 0.4, the block
// still needs the whole 0.25 seconds to reach 1.
engine::TweenHandle InvisibleBlockBehaviour::Fade(float alpha, float seconds) {
    engine::Handle<engine::SpriteRenderer> held(spriteRenderer);
    return engine::Tween::To(
        *this, [held] { return held.Get() ? held->color : engine::Color{}; },
        [held](engine::Color c) {
            if (held.Get()) held->color = c;
        },
        engine::Color{1, 1, 1, alpha}, seconds);
}

void InvisibleBlockBehaviour::Start() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = {1, 1, 1, 0};
    _tween = Fade(1.0f, _needToVisible).SetAutoKill(false).Pause();
    visibleNow = false;
}

void InvisibleBlockBehaviour::Contact() {
    MakeVisible();
}

void InvisibleBlockBehaviour::UnContact() {
    StopAllRoutines();
    Invoke(_visibleDuration, [this] { MakeInVisible(); });
}

void InvisibleBlockBehaviour::MakeVisible() {
    // Further touches during a fade-in leave it running; restarting it each time would keep
    // delaying its end.
    if (becomingVisible) return;
    becomingVisible = true;
    if (becomingInVisible) {
        // Killing a tween without completing it leaves the colour where it was.
        _tween.Kill();
        becomingInVisible = false;
    }
    _tween.Kill();
    _tween = Fade(1.0f, _needToVisible).OnComplete([this] {
        visibleNow = true;
        becomingVisible = false;
    });
}

void InvisibleBlockBehaviour::MakeInVisible() {
    if (becomingInVisible) return;
    becomingInVisible = true;
    if (becomingVisible) {
        _tween.Kill();
        // The killed fade does not reach its OnComplete, so its flag is cleared here. Left set, it
        // would make the next MakeVisible return at once.
        becomingVisible = false;
    }
    _tween.Kill();
    _tween = Fade(0.0f, _needToInvisible).OnComplete([this] {
        visibleNow = false;
        becomingInVisible = false;
    });
}

}  // namespace game
