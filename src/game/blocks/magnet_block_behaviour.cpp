/*
 * Toggle flips the state, swaps the sprites of the magnet and its range, and starts or stops the
 * pulses. OnStep works on the colliders within _radius: while the magnet is on, it pulls bodies
 * and balls towards the centre and pauses movers; while off, it resumes the movers it finds there.
 */
#include "game/blocks/magnet_block_behaviour.hpp"

#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/magnet_pull.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void MagnetBlockBehaviour::Initialization() {
    magnetsUsed = false;  // a new level: no magnet has been on yet
    SetEnabled(false);    // no physics work until it is first switched on
}

void MagnetBlockBehaviour::Start() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) _unactiveSprite = sprite->sprite;
}

void MagnetBlockBehaviour::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Toggle();
}

void MagnetBlockBehaviour::Toggle() {
    if (spriteRenderer.Get() && spriteRenderer->IsVisible()) AudioManager::PlaySound(_sound);
    _isActiveState = !_isActiveState;
    if (_isActiveState) {
        magnetsUsed = true;
        // The component stays enabled after switching off, since OnStep then has to release the
        // held movers.
        SetEnabled(true);
    }
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    engine::SpriteRenderer* range = _radiusVizualizer.Get();
    // Pulses never ends by itself, so it is stopped here; the next switching on starts a single
    // fresh loop.
    if (!_isActiveState) StopAllRoutines();
    if (sprite) sprite->SetSprite(_isActiveState ? _activeSprite : _unactiveSprite);
    if (range) range->SetSprite(_isActiveState ? _activeRadius : _unactiveRaius);
    if (_isActiveState) StartRoutine(Pulses());
}

engine::Routine MagnetBlockBehaviour::Pulses() {
    for (;;) {
        engine::Vec2 at = GetTransform().Position();
        ClickEffectPool::SetEffect(at.x, at.y, 0.0f, _effect);
        co_await engine::Wait::Seconds(1.0f / _effectFrequency);
    }
}

void MagnetBlockBehaviour::OnStep() {
    // Skips the overlap query while the magnet is off and no magnet has been used, as no mover can
    // be held yet.
    if (!_isActiveState && !magnetsUsed) return;
    const engine::Vec2 centre = GetTransform().Position();
    const std::vector<engine::Collider*> inRange = engine::Physics::OverlapCircleAll(centre, _radius);
    if (!_isActiveState) return ResumeMovers(inRange);
    for (engine::Collider* c : inRange) {
        const MagnetTarget target = PullTarget(*c);
        // Filled in only for a body or a ball. A target with just a mover leaves it unset, which
        // is why the pull below checks for both again.
        engine::Vec2 at;
        if (target.body) {
            at = target.body->Position();
        } else if (target.ball) {
            at = target.ball->GetTransform().Position();
        }
        float d = 0.0f;
        const engine::Vec2 n = Towards(at, centre, d);
        // Right on the centre there is no direction to pull in (and the pull would divide by 0).
        if (d >= 1e-5f && (target.body || target.ball)) {
            const engine::Vec2 force = n * (engine::Time::kStep * _magnetForce / d);
            if (target.body) {
                target.body->AddForce(force);
            } else {
                target.ball->AddForce(force);
            }
        }
        // Movers are held rather than pulled, and the pause is repeated in each step they are in
        // range.
        if (target.mover) target.mover->PauseMove();
    }
}

}  // namespace game
