/*
 * Runs the spiker through rage, readiness, firing and reload, on calls that come from its aura.
 * TryRage starts the wind-up that sets _isReadyToShoot, and StartReload fires the spikes and
 * starts the routine that clears it. The two routine ids act as locks: each is non-zero while its
 * routine waits, and a repeated request is then ignored.
 */
#include "game/enemies/spiker_enemy.hpp"

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/spike.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

using engine::Vec2;

namespace {
bool IsButton(BlockType type) {
    switch (type) {
        case BlockType::redButton:
        case BlockType::pinkButton:
        case BlockType::orangeButton:
        case BlockType::greenButton:
        case BlockType::yellowButton:
        case BlockType::defaultButton:
        case BlockType::redNblackButton:
            return true;
        default:
            return false;
    }
}
}  // namespace

void SpikerEnemy::Initialization() {
    if (rigidbody) rigidbody->SetVelocity({});
    PlayAnim("Default");
}

void SpikerEnemy::OnFrame() {
    const float t = engine::World().GetTime().Now();
    GetTransform().Translate({0, std::sin(t * YSpeed) / Ydiv});
}

void SpikerEnemy::OnTriggerEnter(engine::Collider& other) {
    if (BlockBehaviour* block = BlockAt(&other); block && IsButton(block->blockType)) return;
    Enemy::OnTriggerEnter(other);
}

void SpikerEnemy::OnMagnetEnter() {
    Enemy::OnMagnetEnter();
}

void SpikerEnemy::OnMagnetExit() {
    // Stops the drift left by the magnet and restores the default animation.
    Initialization();
}

void SpikerEnemy::TryRage() {
    if (_waitForShootCo) return;
    if (RendererVisible()) AudioManager::PlaySound(_rage);
    PlayAnim("Rage");
    _waitForShootCo = StartRoutine(Co_WaitForShoot());
}

engine::Routine SpikerEnemy::Co_WaitForShoot() {
    co_await engine::Wait::Seconds(_toShootDelay);
    _isReadyToShoot = true;
    _waitForShootCo = 0;
}

void SpikerEnemy::StartReload() {
    if (_reloadCo) return;
    // Fires before the reload routine switches the aura and trigger off.
    Shoot();
    _reloadCo = StartRoutine(Co_Reload());
}

engine::Routine SpikerEnemy::Co_Reload() {
    if (engine::Object* aura = _radiusSprite.Get()) aura->SetActive(false);
    PlayAnim("Reload");
    _isReadyToShoot = false;
    if (_trigger) _trigger->SetEnabled(false);
    co_await engine::Wait::Seconds(_reloadDelay);
    PlayAnim("Default");
    if (_trigger) _trigger->SetEnabled(true);
    if (engine::Object* aura = _radiusSprite.Get()) aura->SetActive(true);
    // Cleared last, so no new shot can start until the aura and trigger are back.
    _reloadCo = 0;
}

void SpikerEnemy::Shoot() {
    if (RendererVisible()) AudioManager::PlaySound(_shoot);
    if (!_spikeTemplate) return;
    const size_t n = _shootPoints.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Object* point = _shootPoints[i].Get();
        if (!point) continue;
        // Eight points give 0, 45, 90 and so on, and the spike launches along its turned up axis.
        // An empty point is skipped but still counts in n, so the others keep their angles.
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        engine::Object& made =
            engine::World().Instantiate(_spikeTemplate, point->GetTransform().Position(), angle);
        if (auto* spike = made.Get<Spike>()) spike->Initialization(_collider.Get(), _trigger.Get(), canDie);
    }
}

void SpikerEnemy::NoEnemies() {
    // The trigger is off during a reload, so this test keeps the reload animation from being
    // replaced.
    if (_trigger && _trigger->Enabled()) PlayAnim("Default");
}

void SpikerEnemy::TryDie(bool isDashReason) {
    DieLeavingParts(isDashReason, [&] { DieParts(); });
}

void SpikerEnemy::DieParts() {
    for (const engine::Template& part : deadBodyParts) {
        engine::Object* made = nullptr;
        DiePart(part, GetTransform().Position(), 0.0f, made);
    }
}

}  // namespace game
