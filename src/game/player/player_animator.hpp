#pragma once
// The robot's look. It squeezes, leans and glances the head, body and legs, picks eye and body
// sprites by power-up (invincible red over rage purple over propeller over bunny-hop green over
// anti-gravity white), spins a stand-in body for the bunny-hop spin, spawns the plumes, stars,
// wind, trails and hits of jumps and dashes, and performs the win move, after which it reports the
// win. It decides nothing about movement. The squeeze-down is not undone while a hard block lies
// just above the head.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"
#include "game/player/player_sprites.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PlayerController;

class PlayerAnimator : public engine::Component {
  public:
    // Set on the template.
    engine::Handle<PlayerController> _player;
    engine::Handle<engine::SpriteRenderer> head, face, eyes, body, legs, deadEyes, deadFace, propeller;
    engine::Handle<engine::Object> flipBody;
    float headDownY = 0, bodyDownY = 0, bodyUpY = 0, legsUpY = 0, bodyX = 0, legsX = 0;
    float squeezeTime = 0.1f, flipTime = 0.3f, jumpPlumeDuration = 0.2f, windDuration = 0.3f,
          propellerFrameDuration = 0.08f, chargePlumeDelay = 0.05f;
    float _plumeFrequency = 30.0f;
    int jumpPlumeCount = 3, smallStarsCount = 4, bigStarsCount = 4;
    float starsSpeed = 3.0f;
    engine::Template dashTrail, jumpPlume, antigravPlume, bhopPlume, ragePlume, smallStar, bigStar, wind,
        dashHitEffect, invicibleChargeParticles, invicibleJumpParticles;
    std::string propeller1, propeller2;
    PlayerSprites playerSprites;
    std::shared_ptr<engine::AudioClip> _dashHit;

    // Set by the controller.
    bool Idle = false, IsBhop = false, IsRage = false, IsInvicible = false, IsAntigrav = false;

    /// The full squeeze-down has come to its end (also when it was already there).
    engine::Event<> SqueezeDownCompleted;
    /// The idle glance has played.
    engine::Event<> IdleCompleted;

    void OnCreate() override;
    void OnFrame() override;

    // Squeezes.
    void PlaySqueezeDownAnimation();
    void RewindSqueezeDownAnimation();
    void PlaySqueezeUpAnimation();
    void RewindSqueezeUpAnimation();
    void PlayFullSqueezeDownAnimation(float seconds);
    void PlayFullSqueezeUpAnimation();
    [[nodiscard]] bool IsSqueezing() const;
    [[nodiscard]] float SqueezeDownDuration() const { return squeezeTime; }
    /// After the next rewind of the squeeze-down, squeeze up, then spin (bunny-hop chains).
    void ChainSpin();

    // Wall lean.
    void PlayStickAnim(int side);
    void RewindStickAnim(int side);

    // Sprites.
    void SetDefaultSprites();
    void SetDashSprites();
    void SetNarrowEyes();
    void DeadEyes();
    void DisableSprites();
    void SetLookDir(engine::Vec2 direction);

    // Effects.
    void StartDashAnimation();
    void FinishDashAnimation();
    void DashHit(engine::Vec2 direction, engine::Vec2 position);
    void PlayFlipAnim();
    void TryStopFlipAnim();
    [[nodiscard]] bool IsFlipping() const { return _flipAnim.IsPlaying(); }
    void PlayJumpPlume(bool bhop, bool rage, int step);
    void PlayStartsAnim(int step);
    void PlayWindAnim(engine::Vec2 position);
    void StartRageAnim();
    void StopRageAnim();
    void StartChargeAnim();
    void StopChargeAnim();
    void StartInvicibleParticles();
    void StopInvicibleParticles();
    void StartPropellerAnim();
    void StopPropellerAnim();
    void PlayIdleAnim();
    void PlayWinAnim(engine::Vec2 position);

    [[nodiscard]] bool IsDash() const { return _isDash; }
    [[nodiscard]] bool IsPropeller() const { return _isPropeller; }
    [[nodiscard]] bool IsDeadLook() const { return isDead; }
    [[nodiscard]] const std::string& EyesSprite() const;

  private:
    void ShowParts(bool shown);
    void Spawn(const engine::Template& effect, engine::Vec2 at, float lifetime, float angle = 0.0f);
    engine::Routine FullSqueezeDown(float seconds);
    engine::Routine FullSqueezeUp();
    engine::Routine Trail();
    engine::Routine Plumes(engine::Template plume, int count, float interval);
    engine::Routine RageRoutine();
    engine::Routine ChargeRoutine();
    engine::Routine PropellerRoutine();
    engine::Routine Blink();

    engine::RoutineId propellerAnim = 0, rageAnimation = 0, chargeAnimation = 0, _plumeAnimation = 0;
    engine::Handle<engine::Object> tempInvParticles;
    engine::Vec2 _headDefaultPos, _bodyDefaultPos, _legsDefaulPos;
    engine::TweenHandle _flipAnim, _squeezeUpAnim, _squeezeDownAnim, _stickRightAnim, _stickLeftAnim,
        _idleAnim;
    engine::Handle<engine::Rigidbody> rb;
    bool _isDash = false, _isPropeller = false, isDead = false, dashBody = false;
    bool spinAfterRewind_ = false;
    bool spinAfterSqueezeUp_ = false;
    float fakeDieTime = 0.0f;
};

}  // namespace game
