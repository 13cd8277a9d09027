#pragma once
// A pair of chomping jaws that walks along the ground and turns back at walls, closed one-way
// platforms, moving blocks and whenever it gets stuck; with a green booster it also turns at
// ledges. With a yellow booster it chases the robot while the robot is at about its height.
#include "engine/tween/tween.hpp"
#include "game/enemies/enemy.hpp"

namespace engine {
class CircleCollider;
}

namespace game {

class SoundPlayer;

class WalkerEnemy : public Enemy {
  public:
    float speed = 2.0f;
    /// One half of the chomp.
    float rotationDuration = 0.15f;
    engine::Handle<engine::SpriteRenderer> upperJaw, lowerJaw;
    engine::Handle<engine::CircleCollider> bodyCollider;
    engine::TweenHandle sq;
    engine::Handle<SoundPlayer> _sound;
    float stuckTime = 0.0f;
    float maxStuckTime = 0.2f;
    bool isStuck = false;
    engine::Vec2 prevPos;
    /// The slowest speed, in units per second, that still counts as moving.
    float maxStuckDist = 0.1f;
    float FrameMove = 0.0f;
    engine::Vec2 prevRBUpdatePos;

    void OnCreate() override;
    void OnFrame() override;
    void Switch() override;
    void TryDie(bool isDashReason) override;

    void SetAnim();
    [[nodiscard]] bool CanMove(int dir) const;
    void StuckLogic();
    void OnChangeDirection();
    void SwitchDirection();
    void DieParts();

  protected:
    void Initialization() override;
    void OnDestroyed() override;
};

}  // namespace game
