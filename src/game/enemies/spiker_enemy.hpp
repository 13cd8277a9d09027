#pragma once
// A floating urchin that bobs in place inside a round aura. When something enters the aura while
// something else is already in it, the spiker rages; after a wind-up it is ready, and the first
// watched intruder that moves makes it fire spikes all round at once; then it reloads with the
// aura switched off. It touches no blocks itself and survives ground lasers. With a yellow
// booster its touch kills the robot.
#include "game/enemies/enemy.hpp"

namespace engine {
class CircleCollider;
}

namespace game {

class SpikerEnemy : public Enemy {
  public:
    bool _isReadyToShoot = false;
    float _reloadDelay = 2.0f;
    /// The rage wind-up.
    float _toShootDelay = 0.6f;
    engine::Template _spikeTemplate;
    std::vector<engine::Handle<engine::Object>> _shootPoints;
    engine::RoutineId _waitForShootCo = 0, _reloadCo = 0;
    /// Shows the aura.
    engine::Handle<engine::Object> _radiusSprite;
    engine::Handle<engine::CircleCollider> _collider;
    engine::Handle<engine::CircleCollider> _trigger;
    std::shared_ptr<engine::AudioClip> _rage, _shoot;
    float Ydiv = 50.0f;
    float YSpeed = 2.0f;

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnMagnetEnter() override;
    void OnMagnetExit() override;
    void TryDie(bool isDashReason) override;

    void TryRage();
    [[nodiscard]] bool KillOnTouch() const { return boosters.Is(Bonuses::Yellow); }
    void Shoot();
    void StartReload();
    void NoEnemies();
    void DieParts();

  protected:
    void Initialization() override;

  private:
    engine::Routine Co_WaitForShoot();
    engine::Routine Co_Reload();
};

}  // namespace game
