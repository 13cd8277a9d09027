/*
 * Takes a bomb from its first touch to its blast. A touch or another bomb's blast starts the
 * countdown routine, which isAlreadyContacted lets run only once; at its end Explode goes through
 * the colliders within the radius and treats each by the component that owns it. An explosion
 * passed on by a partner skips the countdown. The bomb's own object is destroyed last, once debris
 * and blast have been placed.
 */
#include "game/blocks/bomb_block_behaviour.hpp"

#include <cmath>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/blocks/button_behaviour.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/enemies/ball.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/player/player_controller.hpp"

namespace game {

void BombBlockBehaviour::OnCreate() {
    BlockBehaviour::OnCreate();
    isAlreadyContacted = false;
}

void BombBlockBehaviour::Start() {
    // The digit is set in advance but stays hidden until the countdown starts.
    ShowCount(static_cast<float>(explodeDelay));
    if (engine::SpriteRenderer* text = timerText.Get()) text->SetEnabled(false);
}

void BombBlockBehaviour::ShowCount(float count) {
    engine::SpriteRenderer* text = timerText.Get();
    if (!text) return;
    // Fractions are cut off and negatives become 0: 2.9 shows 2 and -1 shows 0.
    const int shown = std::max(0, static_cast<int>(count));
    text->SetSprite(timerDigits + std::to_string(shown) + ".svg");
}

void BombBlockBehaviour::Contact() {
    if (!isAlreadyContacted) StartRoutine(Co_WaitForExplode(static_cast<float>(explodeDelay)));
}

// Hides the base overload that takes seconds when called on a BombBlockBehaviour; through a
// BlockBehaviour the timed one is still the one reached.
void BombBlockBehaviour::ExplodeWithDelay() {
    StartRoutine(Co_WaitForExplode(1.0f));
}

engine::Routine BombBlockBehaviour::Co_WaitForExplode(float delay) {
    // Checked here as well as in Contact because blasts start this routine directly. A bomb
    // already counting from 3 is therefore not cut short by a neighbour's one-second countdown.
    if (isAlreadyContacted) co_return;
    isAlreadyContacted = true;
    ShowCount(delay);
    if (engine::SpriteRenderer* text = timerText.Get()) text->SetEnabled(true);
    engine::Handle<engine::Object> fuse;
    if (ExplosionEffect) fuse = engine::World().Instantiate(ExplosionEffect, GetTransform().Position());
    // With a delay of 3 the digits go 3, 2, 1, 0 at one-second steps, a tick sounding at each
    // change, and the explosion follows the 0 directly. A delay of zero or less skips the loop.
    while (delay > 0.0f) {
        co_await engine::Wait::Seconds(1.0f);
        delay -= 1.0f;
        ShowCount(delay);
        AudioManager::PlaySound(_delaySound);
    }
    if (engine::Object* burning = fuse.Get()) engine::World().Destroy(*burning);
    Explode();
}

void BombBlockBehaviour::Explode() {
    if (!canExplode) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && renderer->IsVisible())
        AudioManager::PlaySoundLowPriority(_explosion);
    // Cleared before the sweep and the partner call, so that a linked partner exploding in turn
    // cannot start this blast again.
    canExplode = false;
    const engine::Vec2 at = GetTransform().Position();
    for (engine::Collider* hit : engine::Physics::OverlapCircleAll(at, radius)) {
        engine::Object& object = hit->GetObject();
        if (auto* block = object.GetInParent<BlockBehaviour>()) {
            if (auto* bomb = dynamic_cast<BombBlockBehaviour*>(block)) {
                bomb->StartRoutine(bomb->Co_WaitForExplode(1.0f));
            } else if (auto* button = dynamic_cast<ButtonBehaviour*>(block)) {
                button->Contact();
            } else if (block->blockType != BlockType::ball && block->blockType != BlockType::box) {
                // The wait grows with distance up to half the blast's duration at the rim: with
                // radius 1.5 and duration 0.5, a block 0.75 away waits 0.125 s and one 1.5 away
                // 0.25 s. Hits are found by collider, so a large block's centre may lie farther
                // out and wait longer.
                const float d = (block->GetTransform().Position() - at).Length();
                block->ExplodeWithDelay(std::fabs(d / radius * blastDuration * 0.5f));
            } else if (auto* ball = dynamic_cast<Ball*>(block)) {
                // The offset is normalised, so the push has the same strength at any distance.
                ball->AddForce((ball->GetTransform().Position() - at).Normalized() * 1000.0f);
            }
        }
        // A blast is an ordinary kill: a red booster shields from it.
        if (auto* enemy = object.GetInParent<Enemy>()) enemy->TryDie(false);
        if (auto* robot = object.GetInParent<PlayerController>()) robot->Die();
    }
    if (BlockBehaviour* partner = connectedBlock.Get()) partner->Explode();
    if (const engine::Template* debris = MaterialGenerator::GetParticleSystem()) {
        engine::Object& made = engine::World().Instantiate(*debris, at);
        if (auto* particles = made.GetInChildren<engine::ParticleSystem>())
            particles->sprite = MaterialGenerator::GetMaterial(*this);
    }
    if (blastEffect) {
        engine::Object& blast = engine::World().Instantiate(blastEffect, at);
        // The scale is the diameter: radius 1.5 gives 3, so an effect one unit wide spans the
        // whole blast.
        blast.GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius});
    }
    engine::World().Destroy(GetObject());
}

}  // namespace game
