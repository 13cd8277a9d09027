#pragma once
// The robot. It owns the body, the current movement state, the jump and dash counters since the
// robot last stood, the power-ups and the flags for rage, invincibility and death. It turns the
// five gestures into moves (always away from the finger), applies the contact rules with blocks,
// and ends the level: a loss once the dead robot's pieces have left the screen, a win through the
// animator's one-second move onto the finish. Springs push it like an enemy.
//
// States are plain objects; every change makes a new one through SetNewState. A replaced state is
// kept alive to the end of the frame, so that its own code, timers and tweens may still run.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "game/blocks/i_entity.hpp"
#include "game/foundation/audio/sound_player.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/player/bonus_manager.hpp"
#include "game/player/bonuses.hpp"
#include "game/player/player_parameters.hpp"

namespace engine {
class SpriteRenderer;
struct Collision;
}  // namespace engine

namespace game {

class BlockBehaviour;
class PlayerAnimator;
class PlayerParticles;
class PlayerState;
class TrajectoryDrawer;

class PlayerController : public engine::Component, public IEntity {
  public:
    static constexpr float _zeroVelocityTolerance = 0.001f;
    static constexpr float _slopeCheckDistance = 0.5f;
    /// Mask bits of the layers an invincible robot also stands on; the raised spike traps' layer
    /// joins them (see OnFrame).
    static constexpr uint32_t kInvincibleGroundLayers = 0x800u | 0x1000u;

    /// The inventory of the robot of the running level.
    static inline BonusManager* bonus_instance = nullptr;

    // Set on the template.
    PlayerParameters* _params = nullptr;
    engine::Handle<engine::SpriteRenderer> head, body, legs;
    engine::Handle<TrajectoryDrawer> _trajectoryDrawer;
    engine::Handle<PlayerParticles> _particles;
    /// 0-2: templates of the flying head, body and legs; 3-4: pieces that sit on the robot.
    std::vector<engine::Handle<engine::SpriteRenderer>> fakeBodyParts;
    engine::Template deadParticles;
    int groundedFramesmax = 0;
    std::shared_ptr<engine::AudioClip> _defaultJump, _bhopJump, _teleport, _finish, _die, _inv, _unInv, _rage,
        _landing, _hit;
    /// Looping players.
    engine::Handle<SoundPlayer> _greenDash, _propeller, _stick, _dash;
    /// Nothing sets it; while set, jumps are refused and taps neither slide nor jump.
    bool spring = false;

    // Run time.
    engine::Vec2 _touchPos;
    int _dashCount = 0;
    std::unique_ptr<BonusManager> bonusManager;
    int _jumpsCount = 0;
    float _jumpForce = 0.0f;
    engine::Vec2 _jumpDirection{0.0f, 1.0f};
    int _jumpsInBunnyhop = 0;
    bool isBhop = false;
    engine::Vec2 lastVelocity;
    engine::Vec2 forceBlocks;
    float jumpBonus = 0.0f;
    bool dead = false;
    bool alreadyDead = false;
    bool isRage = false;
    bool isInvicible = false;
    float chargeStartTime = 0.0f, invChargeStartTime = 0.0f;
    float invTimeLeft = 0.0f;
    engine::Vec2 lastPos;
    float lastTocuchTime = 0.0f;
    bool ignoringTeleport = false;
    bool moved = false;
    bool standingHere = false;
    float idleTime = 0.0f;
    bool prevGrounded = false;
    int groundedFrames = 0;
    engine::Vec2 _headUpPoint;
    bool chargingRage = false, chargingInv = false;
    std::string stateNow;
    bool IsAbleToJump1 = false;
    bool CanFlip = false;
    bool Control = false;

    [[nodiscard]] PlayerAnimator* Animator() const;
    [[nodiscard]] engine::Rigidbody& Rb() const { return *rb_.Get(); }
    [[nodiscard]] engine::Collider* RobotCollider() const { return collider_.Get(); }
    [[nodiscard]] PlayerState* State() const { return _state.get(); }
    [[nodiscard]] const PlayerParameters& Params() const { return *_params; }
    template <class S>
    [[nodiscard]] bool StateIs() const {
        return dynamic_cast<S*>(_state.get()) != nullptr;
    }

    // Life cycle.
    void OnCreate() override;
    void OnDestroyed() override;
    void Start() override;
    void OnFrame() override;
    void OnStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnGameStart();

    // For play mode, blocks and enemies.
    virtual void Die();
    void Spring(engine::Vec2 force) override;
    [[nodiscard]] bool HaveAntigrav() const { return bonusManager && bonusManager->antigravity != 0; }
    [[nodiscard]] bool IsDead() const { return alreadyDead; }
    [[nodiscard]] engine::Vec2 GetForceBlock() const;
    [[nodiscard]] float GetJumpBonus() const;
    void SetKinematic(bool kinematic);
    void DestroyObj(engine::Object& object, float delay);

    // For the states.
    void SetNewState(const std::shared_ptr<PlayerState>& state);
    template <class S, class... Args>
    void SetNewState(Args&&... args) {
        SetNewState(std::make_shared<S>(*this, *_params, std::forward<Args>(args)...));
    }
    [[nodiscard]] bool IsGrounded() const;
    [[nodiscard]] bool IsGrounded(engine::Collider*& ground) const;
    [[nodiscard]] bool IsGroundedOnSlope() const;
    [[nodiscard]] bool IsGroundedOnSlope(BlockBehaviour*& block) const;
    [[nodiscard]] bool IsHittingCeil() const;
    [[nodiscard]] int CheckForWallStick() const;
    [[nodiscard]] int CheckForWallStickDoubleLegs() const;
    int CheckForWallStickLegs(BlockBehaviour*& block) const;
    int CheckForWallStickHead(BlockBehaviour*& block) const;
    [[nodiscard]] bool IsColliderSuitableForWallstick(engine::Collider& collider,
                                                      BlockBehaviour*& block) const;
    [[nodiscard]] bool CanRewindSqueezeDown() const;
    void Jump(engine::Vec2 impulse);
    /// The impulse a jump of v gives: stronger in jump-plus zones and in rage, weaker in jump-minus.
    [[nodiscard]] engine::Vec2 JumpImpulse(engine::Vec2 v) const;
    void RechargeBHoop();
    void RemoveAntigrav();
    /// The HUD's row of power-up icons shows `spent` of its charges used, the others charged.
    void ShowSpentIcons(Bonuses row, int spent);
    void IgnoreTeleport();
    void StartInvicibility();
    void SwitchCollider(engine::Collider& collider, int steps);
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayLoop(const engine::Handle<SoundPlayer>& loop);
    static void StopLoop(const engine::Handle<SoundPlayer>& loop);
    /// The dust thrower, or null.
    [[nodiscard]] PlayerParticles* Particles() const;

    // Gestures and jumps.
    void OnTouchStart(engine::Vec2 pos);
    void OnTouch(float time, engine::Vec2 pos);
    void OnTouchEnd(engine::Vec2 pos);
    void OnTap(engine::Vec2 tap);
    void OnSwipe(Swipe swipe);
    [[nodiscard]] bool IsAbleToJump();
    void Hop1(engine::Vec2 tap, engine::Vec2 add);
    void AntiJump(engine::Vec2 tap);
    void Bhop(engine::Vec2 tap);
    [[nodiscard]] float CalculateSlideForce(engine::Vec2 tap) const;
    [[nodiscard]] bool IsValidSlideAngle(engine::Vec2 tap) const;
    [[nodiscard]] bool IsValidSlideDashTapPos(engine::Vec2 tap) const;
    [[nodiscard]] bool IsUpperHalfScreen(engine::Vec2 tap) const;
    [[nodiscard]] bool NotMagnet(engine::Vec2 tap) const;
    void TryChargeRage();
    void TryChargeInv();

    // Contact rules.
    bool TryGlassBreak(BlockBehaviour& block);

  private:
    [[nodiscard]] bool Listening() const;
    void UpdateAim();
    void RageCheck();
    void IdleCheck();
    void WatchPieces();
    void DieActions();
    void DieUnlessInvincible();
    void Win(engine::Collider& finish, bool first);
    void Detach(engine::Object& piece);
    void RetireState(std::shared_ptr<PlayerState> old);
    [[nodiscard]] float Now() const;
    [[nodiscard]] engine::Vec2 SpriteSize(const engine::Handle<engine::SpriteRenderer>& part) const;
    [[nodiscard]] engine::Vec2 PartPosition(const engine::Handle<engine::SpriteRenderer>& part) const;
    [[nodiscard]] engine::Collider* OverlapSolid(engine::Vec2 center, engine::Vec2 size) const;
    [[nodiscard]] int SideProbe(engine::Vec2 at, float r, BlockBehaviour*& block) const;
    void TriggerBlockRule(BlockBehaviour& block, engine::Collider& other, bool& skipRest);
    engine::Routine UnchargeInvicibility();
    engine::Routine IgnoreTeleportRoutine();
    engine::Routine SwitchColliderRoutine(engine::Handle<engine::Collider> collider, int steps);
    engine::Routine SweepRetired();

    std::shared_ptr<PlayerState> _state;
    std::vector<std::shared_ptr<PlayerState>> retired_;
    bool sweeping_ = false;
    bool started_ = false;  // the initial state is set
    bool won_ = false;
    engine::Handle<engine::Rigidbody> rb_;
    engine::Handle<engine::Collider> collider_;
    engine::Handle<PlayerAnimator> animator_;
    engine::RoutineId invRoutine_ = 0;
    engine::SubscriptionId buildSubscription_ = 0;
    engine::SubscriptionId idleSubscription_ = 0;
};

}  // namespace game
