// The robot's answers to the gestures. The robot always jumps away from the finger: the aim
// follows only touches below it. A jump needs a free jump of the flight and a touch the state
// accepts; airborne, it needs a stored extra jump (anti-gravity allows any). When no jump is
// possible a tap above flips the robot in the air, a slanting tap slides it along the ground, and
// a tap above and behind a sliding robot dashes along the slide.
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/green_bonus_block.hpp"
#include "game/blocks/invisible_sliding_block.hpp"
#include "game/foundation/effects/touch_effector.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/flip_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/presentation/trajectory_drawer.hpp"
#include "game/player/propeller_state.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Vec2;

namespace {

/// The unsigned angle between the direction from the robot to the tap and +x (0 on the robot).
float TapAngle(Vec2 robot, Vec2 tap) {
    Vec2 d = tap - robot;
    if (d.SqrLength() < 1e-12f) return 0.0f;
    return UnsignedAngle(d, {1, 0});
}

}  // namespace

bool PlayerController::IsAbleToJump() {
    if (bonusManager->antigravity != 0) return true;
    if (_jumpsCount >= _params->maxJumpsInRow || !_state->IsValidJumpAngle(_touchPos)) return false;
    bool airing = StateIs<AiringState>();
    bool grounded = StateIs<StandingState>() || StateIs<StickState>() || StateIs<LandingState>() ||
                    StateIs<SlidingState>();
    if (!airing && !grounded) return false;
    if (bonusManager->jumpCount < 2) return !spring && grounded;
    if (airing && _jumpsCount <= 0) _jumpsCount = 1;
    return true;
}

Vec2 PlayerController::JumpImpulse(Vec2 v) const {
    float b = engine::Sign(jumpBonus);
    v = v + v * 0.25f * b;
    if (isRage) v = v * 1.15f;
    return v;
}

void PlayerController::Jump(Vec2 v) {
    if (!PlaymodeManager::DecreaseAllJumps() || spring) return;
    std::shared_ptr<PlayerState> state = _state;
    state->OnJump();
    if (!HaveAntigrav()) Rb().SetVelocity({});
    Rb().AddImpulse(JumpImpulse(v));
    CanFlip = true;
    ++_jumpsCount;
    if (auto* animator = Animator()) animator->PlayJumpPlume(isBhop, isRage, _jumpsInBunnyhop);
    if (isBhop) {
        PlayLoop(_greenDash);
        PlaySound(_bhopJump);
    } else {
        PlaySound(_defaultJump);
    }
    InvisibleSlidingBlock::Set(false);
    prevGrounded = false;
}

void PlayerController::Hop1(Vec2 tap, Vec2 add) {
    if (HaveAntigrav()) return AntiJump(tap);
    RechargeBHoop();
    TouchEffector::CreateJumpTouchEffect(tap, isBhop, isRage, isInvicible);
    if (add.SqrLength() == 0.0f) add = _jumpDirection * _params->minJumpForce;
    Jump(add);
    if (auto* animator = Animator()) {
        animator->SetDefaultSprites();
        animator->PlayFullSqueezeDownAnimation(0.05f);
    }
}

void PlayerController::AntiJump(Vec2 tap) {
    bonusManager->ActivateAntigrav();
    Vec2 d = (tap - GetTransform().Position()).Normalized();
    Jump(-d * _params->minJumpForce / 10.0f);
    TouchEffector::CreateJumpTouchEffect(tap, TouchEffector::effectType::white);
    if (auto* animator = Animator()) animator->SetDefaultSprites();
}

void PlayerController::Bhop(Vec2 tap) {
    if (HaveAntigrav()) return AntiJump(tap);
    if (bonusManager->CanUpBhop(_jumpsInBunnyhop)) ++_jumpsInBunnyhop;
    PlayerAnimator* animator = Animator();
    if (animator && (_jumpsInBunnyhop > 1 || _jumpsInBunnyhop == bonusManager->bhopCount))
        animator->ChainSpin();
    GreenBonusBlock::Set(true);
    isBhop = true;
    if (animator) animator->IsBhop = true;
    TouchEffector::CreateJumpTouchEffect(tap, TouchEffector::effectType::green);
    _jumpsCount = 0;
    if (_jumpsInBunnyhop == 0) engine::log::Error("zero b hop jump");
    const auto& forces = _params->bunnyhopJumpForces;
    float f =
        forces.empty() ? 0.0f : forces[std::min(static_cast<size_t>(_jumpsInBunnyhop), forces.size() - 1)];
    Jump(_jumpDirection * f);
    if (animator) animator->PlayStartsAnim(_jumpsInBunnyhop - 1);
}

void PlayerController::OnTouchStart(Vec2 pos) {
    if (!Listening()) return;
    if (StateIs<AiringState>() && bonusManager->TryPropeller()) SetNewState<PropellerState>();
    PlayerAnimator* animator = Animator();
    if (StateIs<StandingState>()) {
        if (bonusManager->rage) {
            PlaySound(_rage);
            chargeStartTime = Now();
            if (animator) animator->StartChargeAnim();
            chargingRage = true;
        }
        if (bonusManager->invicibility) {
            PlaySound(_inv);
            invChargeStartTime = Now();
            if (animator) animator->StartInvicibleParticles();
            chargingInv = true;
        }
    }
    if (animator) animator->Idle = true;
    std::shared_ptr<PlayerState> state = _state;
    state->OnTouchStart(pos);
    lastTocuchTime = Now();
    _jumpForce = _params->minJumpForce;
}

void PlayerController::OnTouch(float time, Vec2 pos) {
    if (!Listening()) return;
    if (StateIs<StandingState>()) {
        TryChargeRage();
        TryChargeInv();
    }
    if (_state->IsValidJumpAngle(pos) && IsAbleToJump()) {
        // The arc shows the impulse the release will give, zones and rage included.
        if (auto* drawer = _trajectoryDrawer.Get()) drawer->Draw(JumpImpulse(_jumpDirection * _jumpForce));
        if (auto* animator = Animator()) animator->SetLookDir(_jumpDirection * _jumpForce);
    }
    std::shared_ptr<PlayerState> state = _state;
    state->OnTouch(time, pos);
    lastTocuchTime = Now();
}

void PlayerController::TryChargeRage() {
    if (!bonusManager->rage || !chargingRage) return;
    if (Now() >= chargeStartTime + _params->chargeTime && bonusManager->TryRage()) {
        chargingRage = false;
        isRage = true;
        if (auto* animator = Animator()) {
            animator->IsRage = true;
            animator->SetNarrowEyes();
        }
    }
}

void PlayerController::TryChargeInv() {
    if (!bonusManager->invicibility) return;
    if (chargingInv && Now() >= invChargeStartTime + _params->invChargeTime && !isInvicible &&
        bonusManager->TryInvicibility()) {
        StartInvicibility();
    }
    if (auto* animator = Animator()) animator->StopInvicibleParticles();
}

void PlayerController::OnTouchEnd(Vec2 pos) {
    if (Listening()) {
        moved = true;
        if (StateIs<PropellerState>()) SetNewState<AiringState>();
        PlayerAnimator* animator = Animator();
        if (animator) animator->StopChargeAnim();
        if (StateIs<StandingState>()) {
            TryChargeRage();
            TryChargeInv();
            chargingRage = chargingInv = false;
            chargeStartTime = invChargeStartTime = Now();
        }
        if (IsAbleToJump() && PlaymodeManager::DecreaseGroundJumps()) Hop1(pos, _jumpDirection * _jumpForce);
        std::shared_ptr<PlayerState> state = _state;
        state->OnTouchEnd(_touchPos);
        _jumpForce = _params->minJumpForce;
        if (animator) animator->RewindSqueezeDownAnimation();
        lastTocuchTime = Now();
    }
    if (auto* animator = Animator()) animator->Idle = false;
}

bool PlayerController::NotMagnet(Vec2 tap) const {
    for (engine::Collider* c : engine::Physics::OverlapBoxAll(tap, {1.0f, 1.0f}, 0.0f)) {
        BlockBehaviour* block = BlockOf(c);
        if (block &&
            (block->blockType == BlockType::magnet || block->blockType == BlockType::linearyMagnet)) {
            return false;
        }
    }
    return true;
}

bool PlayerController::IsUpperHalfScreen(Vec2 tap) const {
    return tap.y > GetTransform().Position().y;
}

bool PlayerController::IsValidSlideAngle(Vec2 tap) const {
    float a = TapAngle(GetTransform().Position(), tap);
    float z = _params->slideBlindZoneDeg;
    return (z < a && a <= 90.0f - z) || (90.0f + z < a && a <= 180.0f - z);
}

float PlayerController::CalculateSlideForce(Vec2 tap) const {
    float a = TapAngle(GetTransform().Position(), tap);
    float z = _params->slideBlindZoneDeg;
    float min = _params->minSlideForce, max = _params->maxSlideForce;
    if (a < 90.0f) {
        float t = (a - z) / (90.0f - 2.0f * z);
        return -(min + (1.0f - t) * (max - min));
    }
    float t = (a - (90.0f + z)) / (90.0f - 2.0f * z);
    return min + t * (max - min);
}

bool PlayerController::IsValidSlideDashTapPos(Vec2 tap) const {
    if (!IsUpperHalfScreen(tap)) return false;
    float vx = Rb().Velocity().x;
    float x = GetTransform().Position().x;
    return (vx > 0.0f && tap.x < x) || (vx < 0.0f && tap.x > x);
}

void PlayerController::OnTap(Vec2 tap) {
    // A tap on a button of the HUD is the button's alone.
    if (!Listening() || !PlaymodeUIManager::IsTappedToScreen(tap.x, tap.y)) return;
    if (NotMagnet(tap)) {
        engine::Collider* ground = nullptr;
        if (IsGrounded(ground) && StateIs<SlidingState>()) {
            BlockBehaviour* block = BlockOf(ground);
            if (block && block->blockType == BlockType::invisibleSliding) {
                float f = CalculateSlideForce(tap);
                float k = std::pow(Rb().Velocity().Length() * 0.5f + 1.0f, 0.45454544f);
                Vec2 added = GetTransform().Right() * (f / k);
                Rb().SetVelocity(Rb().Velocity() + added);
                engine::log::Info("{} {}", added.x, added.y);
            }
        }
        IsAbleToJump1 = IsAbleToJump();
        if (IsAbleToJump1) {
            if (auto* landing = dynamic_cast<LandingState*>(_state.get())) {
                if (landing->IsNeededBounce()) landing->AddBonusVelocity();
                if (PlaymodeManager::DecreaseGroundJumps()) {
                    if (bonusManager->TryBhop(_jumpsInBunnyhop)) {
                        Bhop(tap);
                    } else if (bonusManager->TryJump(_jumpsCount)) {
                        Hop1(tap, {});
                    }
                }
            } else if (StateIs<SlidingState>()) {
                if (PlaymodeManager::DecreaseGroundJumps()) {
                    Hop1(tap, _jumpDirection * _params->minJumpForce + Vec2{0.5f * Rb().Velocity().x, 0.0f});
                }
            } else if (StateIs<StandingState>()) {  // NOLINT(bugprone-branch-clone): a rule of its own
                if (bonusManager->TryJump(_jumpsCount) && PlaymodeManager::DecreaseGroundJumps())
                    Hop1(tap, {});
            } else if (auto* stick = dynamic_cast<StickState*>(_state.get())) {
                if (stick->CanBhop() && bonusManager->TryBhop(_jumpsInBunnyhop)) {
                    Bhop(tap);
                } else {
                    Hop1(tap, {});
                }
            } else if (bonusManager->TryJump(_jumpsCount)) {
                Hop1(tap, {});
            }
        } else if (IsUpperHalfScreen(tap) && StateIs<AiringState>() && CanFlip) {
            TouchEffector::CreateBlackTouchEffect(tap);
            SetNewState<FlipState>(tap);
        } else if (IsValidSlideAngle(tap) && (StateIs<StandingState>() || StateIs<LandingState>()) &&
                   !spring) {
            TouchEffector::CreateBlackTouchEffect(tap);
            SetNewState<SlidingState>(false, CalculateSlideForce(tap), _params->slideDashInSliding);
        } else if (IsValidSlideDashTapPos(tap) && StateIs<SlidingState>() &&
                   bonusManager->TryDash(_dashCount) && _state->CanSlideDash()) {
            TouchEffector::CreateYellowTouchEffect(tap);
            SetNewState<DashRushState>(Rb().Velocity(), true, false);
        }
        std::shared_ptr<PlayerState> state = _state;
        state->OnTap(tap);
    }
    lastTocuchTime = Now();
}

void PlayerController::OnSwipe(Swipe swipe) {
    if (!Listening()) return;
    if (StateIs<AiringState>() && bonusManager->TryDash(_dashCount)) {
        TouchEffector::DrawSwipe(swipe);
        SetNewState<DashRushState>(swipe.endPoint - swipe.startPoint, false, true);
    }
    std::shared_ptr<PlayerState> state = _state;
    state->OnSwipe(swipe);
    lastTocuchTime = Now();
}

}  // namespace game
