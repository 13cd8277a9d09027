/*
 * Toggle flips the state, swaps the sprites of magnet, beam and beam end, and starts or stops the
 * pulses, which are mere decoration. The physics happens in OnStep, which looks up the colliders
 * in the box given by PullBox. While the magnet is on, it pulls bodies and balls and pauses
 * movers; while it is off, it uses the same lookup to find movers and let them go.
 */
#include "game/blocks/linery_magnet_block_behaviour.hpp"

#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/blocks/magnet_pull.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void LineryMagnetBlockBehaviour::Initialization() {
    magnetsUsed = false;  // a new level: no magnet has been on yet
    SetEnabled(false);    // no physics work until it is first switched on
}

// The sprites shown at the start are remembered as the off state, which Toggle puts back later.
void LineryMagnetBlockBehaviour::Start() {
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) _unactiveSprite = s->sprite;
    if (engine::SpriteRenderer* s = _lastSprite.Get()) _unactiveLastSprite = s->sprite;
    if (engine::SpriteRenderer* s = _longSprite.Get()) _unactiveLongSprite = s->sprite;
}

void LineryMagnetBlockBehaviour::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Toggle();
}

void LineryMagnetBlockBehaviour::Toggle() {
    if (spriteRenderer.Get() && spriteRenderer->IsVisible()) AudioManager::PlaySound(_sound);
    _isActiveState = !_isActiveState;
    if (_isActiveState) {
        magnetsUsed = true;
        // Switching off does not disable the component again, because OnStep is still needed to
        // resume the movers it held.
        SetEnabled(true);
    }
    const bool on = _isActiveState;
    // Ends the endless Pulses loop; otherwise each switching on would add another loop beside the
    // old one.
    if (!on) StopAllRoutines();
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->SetSprite(on ? _activeSprite : _unactiveSprite);
    if (engine::SpriteRenderer* s = _lastSprite.Get())
        s->SetSprite(on ? _activeLastSprite : _unactiveLastSprite);
    if (engine::SpriteRenderer* s = _longSprite.Get())
        s->SetSprite(on ? _activeLongSprite : _unactiveLongSprite);
    if (on) StartRoutine(Pulses());
}

// Each pulse starts at the far end of the beam and runs in to the magnet.
engine::Routine LineryMagnetBlockBehaviour::Pulses() {
    for (;;) {
        if (engine::SpriteRenderer* end = _lastSprite.Get()) {
            engine::Vec2 from = end->GetTransform().Position();
            if (TouchEffect* pulse = ClickEffectPool::SetEffect(from.x, from.y, 0.0f, _effect)) {
                engine::Transform& t = pulse->GetTransform();
                t.SetAngle(end->GetTransform().Angle());
                // The pulse stops one unit in front of the magnet's centre, on the side it faces.
                engine::Tween::Move(t, GetTransform().Position() + GetTransform().Up(), 1.0f)
                    .SetEase(engine::Ease::InOutSine);
            }
        }
        // A frequency of 2 waits 0.5 seconds, and as a pulse travels for one second, about two are
        // under way at a time.
        co_await engine::Wait::Seconds(1.0f / _effectFrequency);
    }
}

bool LineryMagnetBlockBehaviour::Horizontal() const {
    const engine::Vec2 up = GetTransform().Up();
    // Up has length 1, so a sideways magnet has an x of 1 or -1; the tolerance absorbs rounding
    // from the rotation.
    return std::abs(std::abs(up.x) - 1.0f) < 1e-5f;
}

void LineryMagnetBlockBehaviour::PullBox(engine::Vec2& centre, engine::Vec2& size) const {
    const engine::Vec2 p = GetTransform().Position();
    const engine::Vec2 up = GetTransform().Up();
    const engine::BoxCollider* area = _activeArea.Get();
    const engine::Vec2 offset = area ? area->Offset() : engine::Vec2{};
    const engine::Vec2 s = area ? area->Size() : engine::Vec2{};
    // The area is described for an upright magnet, so lying down swaps its axes. With offset (0,
    // 3) and size (1, 6), up (1, 0) gives a centre 3 to the right and size (6, 1); up (-1, 0) puts
    // it 3 to the left.
    if (Horizontal()) {
        centre = {p.x + offset.y * up.x, p.y + offset.x};
        size = {s.y, s.x};
    } else {
        centre = {p.x + offset.x, p.y + offset.y * up.y};
        size = s;
    }
}

void LineryMagnetBlockBehaviour::OnStep() {
    if (!_isActiveState && !magnetsUsed) return;
    engine::Vec2 centre;
    engine::Vec2 size;
    PullBox(centre, size);
    // The angle is 0 because PullBox has already turned the box.
    const std::vector<engine::Collider*> inRange = engine::Physics::OverlapBoxAll(centre, size, 0.0f);
    if (!_isActiveState) return ResumeMovers(inRange);
    const bool horizontal = Horizontal();
    const engine::Vec2 at = GetTransform().Position();
    for (engine::Collider* c : inRange) {
        const MagnetTarget target = PullTarget(*c);
        float d = 0.0f;
        if (engine::Rigidbody* body = target.body) {
            const engine::Vec2 v = body->Velocity();
            // Only the speed along the beam survives, renewed each step, so a target cannot drift
            // out sideways.
            body->SetVelocity(horizontal ? engine::Vec2{v.x, 0.0f} : engine::Vec2{0.0f, v.y});
            const engine::Vec2 n = Towards(body->Position(), at, d);
            body->AddForce(n * (engine::Time::kStep * _magnetForce));
        } else if (ShootBall* ball = target.ball) {
            (horizontal ? ball->_direction.y : ball->_direction.x) = 0.0f;
            const engine::Vec2 n = Towards(ball->GetTransform().Position(), at, d);
            // The distance is a divisor here, so a ball right on the magnet gets no force in this
            // step.
            if (d >= 1e-5f) ball->AddForce(n * (engine::Time::kStep * _magnetForce / d));
        }
        if (target.mover) target.mover->PauseMove();
    }
}

}  // namespace game
