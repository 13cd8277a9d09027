#pragma once
// A cannon that stands facing left or right and fires a shot ball at a fixed period. A purple
// booster fires faster; a yellow one kicks it backwards at every shot.
#include "game/enemies/enemy.hpp"

namespace game {

class ShooterEnemy : public Enemy {
  public:
    /// The muzzle's offset, mirrored by the facing.
    engine::Vec2 _shootPointDistance{0.55f, 0.0f};
    float _shootDelay = 2.0f;
    engine::Template _ballTemplate;
    engine::Handle<engine::Collider> _collider2D;
    engine::Vec2 _initialPos;
    std::shared_ptr<engine::AudioClip> _shoot;
    /// Recoil per yellow count.
    float force1 = 100.0f;
    /// A further offset of the spawn point, not mirrored.
    engine::Vec2 bulletMargin;

    void Switch() override;
    void TryDie(bool isDashReason) override;
    void TryInstanceDeadBodyParts();
    /// Seconds between shots under the current boosters.
    [[nodiscard]] float ShootPeriod() const;

  protected:
    void Initialization() override;

  private:
    engine::Routine Co_Shoot();
};

}  // namespace game
