#pragma once
// A physics ball that rolls and bounces freely, with no movement of its own. Its boosters show on
// it: its picture takes the strongest colour, light blue makes it bigger, yellow turns its gravity
// off, green makes it bouncier, red makes its touch deadly to the robot and to other enemies, and
// purple lets the player drag it about with a finger.
#include <string>

#include "engine/tween/tween.hpp"
#include "game/enemies/enemy.hpp"

namespace game {

class Ball : public Enemy {
  public:
    struct BonusEffects {
        std::string colorBase, red, green, lightBlue, blue, purple, yellow;
        /// The bounciness without and with a full green booster.
        float minFriction = 0.5f;
        float maxFriction = 1.0f;
    };

    /// Keep the inner picture upright.
    bool round = false;
    engine::Handle<engine::Object> roundT;
    /// A finger is down on the ball.
    bool walker = false;
    BonusEffects effects;
    engine::Handle<engine::Collider> col;

    void Start() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Die() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// Bombs push it.
    void AddForce(engine::Vec2 force);
    [[nodiscard]] const std::string& GetSprite() const;
    [[nodiscard]] bool KillOnTouch() const { return boosters.Is(Bonuses::Red); }
    void BoosterEffectsCalc();

  protected:
    void OnDestroyed() override;

  private:
    engine::Routine StartRoutineOfBall();
    engine::TweenHandle scaleTween_;
};

}  // namespace game
