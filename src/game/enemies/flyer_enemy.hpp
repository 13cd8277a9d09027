#pragma once
// A hovering enemy with a rotor: it patrols straight back and forth, across or up and down, and
// turns back at obstacles. With a yellow booster it swoops at the robot when the robot comes
// near, to where the robot was, then flies back and patrols on. Moving platforms do not carry it.
#include "engine/tween/tween.hpp"
#include "game/enemies/enemy.hpp"

namespace engine {
class CircleCollider;
}

namespace game {

class SoundPlayer;

class FlyerEnemy : public Enemy {
  public:
    float speed = 2.0f;
    /// Seconds per rotor picture.
    float propDur = 0.08f;
    engine::Handle<engine::SpriteRenderer> propeller;
    std::string propeller1, propeller2;
    engine::Handle<engine::CircleCollider> bodyCollider;
    /// The swoop radius.
    float checkRadius = 5.0f;
    /// Where the current swoop began; (0,0) while patrolling.
    engine::Vec2 lastMovePos;
    /// The swoop's target; (0,0) when none.
    engine::Vec2 toPlayer;
    engine::TweenHandle moveTween;
    engine::Handle<SoundPlayer> _sound;

    void OnCreate() override;
    void OnStep() override;
    void TryDie(bool isDashReason) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void SetSpriteDir(engine::Vec2 dir);
    [[nodiscard]] bool CanMove(engine::Vec2 dir) const;
    void LookAtPlayer();
    void ReachPlayerPos();
    void DieParts();

  protected:
    void Initialization() override;
    void OnDestroyed() override;

  private:
    engine::Routine Co_PropellerAnim();
    engine::TweenHandle FlyTo(engine::Vec2 target);
};

}  // namespace game
