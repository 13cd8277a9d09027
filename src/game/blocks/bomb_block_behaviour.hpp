#pragma once
// A bomb counts down from explodeDelay once touched, ticking each second, and blows up: blocks
// within its radius explode a moment later (the farther, the later, so the blast spreads
// outwards), other bombs start a one-second countdown, colour buttons are pressed and the robot
// dies. Balls and boxes are spared.
#include <memory>
#include <string>

#include "engine/scene/engine.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class BombBlockBehaviour : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    /// Shows the count over the bomb: one digit sprite per number, "<timerDigits><n>.svg".
    engine::Handle<engine::SpriteRenderer> timerText;
    std::string timerDigits;
    /// The burning fuse shown while counting.
    engine::Template ExplosionEffect;
    /// The blast, scaled to the radius; blastDuration is its first animation's length.
    engine::Template blastEffect;
    float blastDuration = 0.5f;
    int explodeDelay = 3;
    float radius = 1.5f;
    bool isAlreadyContacted = false;
    std::shared_ptr<engine::AudioClip> _delaySound;
    std::shared_ptr<engine::AudioClip> _explosion;

    void OnCreate() override;
    void Start() override;
    void Contact() override;
    void Explode() override;
    /// A one-second countdown.
    void ExplodeWithDelay();
    engine::Routine Co_WaitForExplode(float delay);

  private:
    void ShowCount(float count);
};

}  // namespace game
