/*
 * Fires balls from an endless routine that Initialization starts once the facing is settled. The
 * sign in _direction, 1 for right and -1 for left, drives the flip, the recoil, the muzzle side
 * and the ball's course. Death goes through TryDie, which may leave parts before the base class
 * has its say.
 */
#include "game/enemies/shooter_enemy.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

using engine::Vec2;

void ShooterEnemy::Initialization() {
    _collider2D = GetObject().Get<engine::Collider>();
    if (_direction == 0) {
        // Read before the angle is reset below, which would lose it. An object whose up axis
        // points right faces right; an upright one has x 0 and faces left.
        const float x = GetTransform().Up().x;
        _direction = std::abs(x) > 1e-4f ? (x > 0 ? 1 : -1) : -1;
    }
    GetTransform().SetAngle(0.0f);
    if (engine::SpriteRenderer* look = spriteRenderer.Get()) look->flipX = _direction == 1;
    _initialPos = GetTransform().Position();
    StartRoutine(Co_Shoot());
}

float ShooterEnemy::ShootPeriod() const {
    const int purple = boosters.Get(Bonuses::Purple);
    // With the default delay of 2, two purple counts give 2 / 1.6 = 1.25 seconds.
    return _shootDelay * (purple > 0 ? 1.0f / (1.0f + 0.3f * static_cast<float>(purple)) : 1.0f);
}

engine::Routine ShooterEnemy::Co_Shoot() {
    while (true) {
        // The period is asked anew each round, so a booster change takes effect from the next
        // wait.
        co_await engine::Wait::Seconds(ShootPeriod());
        if (RendererVisible()) AudioManager::PlaySoundLowPriority(_shoot);
        PlayAnim("Shoot");
        const int yellow = boosters.Get(Bonuses::Yellow);
        if (yellow > 0 && rigidbody) {
            rigidbody->AddForce(GetTransform().TransformDirection(
                Vec2{-1, 0} * static_cast<float>(_direction) * static_cast<float>(yellow) * force1));
        }
        // Without a template the sound, animation and recoil still happen.
        if (!_ballTemplate) continue;
        const Vec2 at =
            GetTransform().Position() + bulletMargin + _shootPointDistance * static_cast<float>(_direction);
        engine::Object& ball = engine::World().Instantiate(_ballTemplate, at);
        if (auto* shot = ball.Get<ShootBall>()) shot->Initialization(_direction, true, _collider2D.Get());
    }
}

void ShooterEnemy::Switch() {
    if (switchEntity && switchEntity->ballTemplate) _ballTemplate = switchEntity->ballTemplate;
    Enemy::Switch();
}

void ShooterEnemy::TryDie(bool isDashReason) {
    if (Dead()) return;
    if (isDashReason || boosters.Get(Bonuses::Red) <= 0) TryInstanceDeadBodyParts();
    Enemy::TryDie(isDashReason);
}

void ShooterEnemy::TryInstanceDeadBodyParts() {
    if (!canDie) return;
    for (const engine::Template& part : deadBodyParts) {
        engine::Object* made = nullptr;
        DiePart(part, GetTransform().Position(), 0.0f, made);
        if (auto* look = made ? made->Get<engine::SpriteRenderer>() : nullptr) look->flipX = _direction == 1;
    }
    // The death runs here; the base kill that follows finds the shooter already dead.
    Die();
}

}  // namespace game
