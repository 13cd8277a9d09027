/*
 * Turns the ball's booster levels into its picture, size, gravity and bounce, and lets a purple
 * ball follow the pointer. Start hooks BoosterEffectsCalc to booster changes, so those effects are
 * recomputed on a change and not every frame. The pointer callbacks only set walker; OnFrame does
 * the dragging. Die and BoosterEffectsCalc share the same size formula and GetSprite, so the
 * debris matches the ball.
 */
#include "game/enemies/ball.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void Ball::Start() {
    StartRoutine(StartRoutineOfBall());
}

engine::Routine Ball::StartRoutineOfBall() {
    boosters.OnBoosterChange = [this] { BoosterEffectsCalc(); };
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) co_return;
    const float gravity = body->GravityScale();
    // Weightless for one physics step, then the gravity read above is put back.
    body->SetGravityScale(0.0f);
    co_await engine::Wait::Steps(1);
    // The ball may have turned yellow or lost its body during the wait, so both are checked again;
    // restoring blindly would cancel the yellow effect.
    if (!boosters.Is(Bonuses::Yellow) && rigidbody) rigidbody->SetGravityScale(gravity);
}

void Ball::OnFrame() {
    if (round) {
        if (engine::Object* inner = roundT.Get()) inner->GetTransform().SetAngle(0.0f);
    }
    Enemy::OnFrame();
    const engine::Input* input = engine::World().GetSystem<engine::Input>();
    // The pointer must still be down as well, so a stale walker flag alone does not drag the ball.
    if (boosters.Is(Bonuses::Purple) && walker && input && input->PointerDown()) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vec2 screen = input->PointerPosition();
        GetTransform().SetPosition(camera ? camera->ScreenToWorld(screen) : screen);
    }
}

void Ball::OnPointerDown(const engine::PointerEvent& /*event*/) {
    walker = true;
}

void Ball::OnPointerUp(const engine::PointerEvent& /*event*/) {
    walker = false;
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    Enemy::OnCollisionEnter(collision);
    // Softer contacts, at a relative speed of 1 or less, make no sound; comparing the square with
    // 1 avoids a root.
    if (RendererVisible() && collision.relativeVelocity.SqrLength() > 1.0f)
        AudioManager::PlaySoundLowPriority(_die);
}

void Ball::AddForce(engine::Vec2 force) {
    if (rigidbody) rigidbody->AddForce(force);
}

// With several boosters active the first match wins, from purple down to yellow. The result may be
// an empty string if that picture was not set.
const std::string& Ball::GetSprite() const {
    if (boosters.Is(Bonuses::Purple)) return effects.purple;
    if (boosters.Is(Bonuses::Red)) return effects.red;
    if (boosters.Is(Bonuses::Green)) return effects.green;
    if (boosters.Is(Bonuses::LightBlue)) return effects.lightBlue;
    if (boosters.Is(Bonuses::Yellow)) return effects.yellow;
    return effects.colorBase;
}

void Ball::BoosterEffectsCalc() {
    // A missing picture leaves the current one on.
    if (engine::SpriteRenderer* look = spriteRenderer.Get(); look && !GetSprite().empty())
        look->SetSprite(GetSprite());
    // Each light blue level adds one whole size: level 2 gives scale 3, reached over half a
    // second.
    const float size = 1.0f + static_cast<float>(boosters.Get(Bonuses::LightBlue));
    // The running tween is stopped first, or two would write the same scale.
    scaleTween_.Kill();
    scaleTween_ = engine::Tween::Scale(GetTransform(), size, 0.5f);
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    body->SetGravityScale(boosters.Is(Bonuses::Yellow) ? 0.0f : 1.0f);
    // Green counts in fifths and is full at 5. With the default limits, level 2 gives 0.4 and a
    // bounciness of 0.5 + 0.5 * 0.4 = 0.7.
    const float green = std::clamp(static_cast<float>(boosters.Get(Bonuses::Green)) / 5.0f, 0.0f, 1.0f);
    engine::PhysicsMaterial material = body->Material();
    material.bounciness = effects.minFriction + (effects.maxFriction - effects.minFriction) * green;
    body->SetMaterial(material);
    if (engine::Collider* shape = col.Get()) {
        shape->SetMaterial(material);
        shape->SetEnabled(false);
        shape->SetEnabled(true);
    }
}

void Ball::Die() {
    // A repeated call on a dead ball must not throw out a second burst.
    if (Dead()) return;
    // Debris in the ball's own colour, as big as the ball.
    if (const engine::Template* debris = MaterialGenerator::GetParticleSystem()) {
        engine::Object& burst = engine::World().Instantiate(*debris, GetTransform().Position());
        if (auto* particles = burst.GetInChildren<engine::ParticleSystem>()) particles->sprite = GetSprite();
        // This is the size the boosters call for, even if the tween has not reached it yet.
        const float size = 1.0f + static_cast<float>(boosters.Get(Bonuses::LightBlue));
        burst.GetTransform().SetLocalScale({size, size});
    }
    Enemy::Die();
}

void Ball::OnDestroyed() {
    // The tween works on this ball's transform, so it must not outlive it.
    scaleTween_.Kill();
    Enemy::OnDestroyed();
}

}  // namespace game
