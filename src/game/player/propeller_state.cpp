/*
 * Flies the robot at a set velocity with gravity switched off, steering by the side the finger is
 * on. Each frame it records the velocity and checks the hold; physics steps and contacts then use
 * that record to choose between sliding and landing. Entering and leaving are a pair: the gravity
 * scale, the loop sound and the animation changed by one are put back by the other.
 */
#include "game/player/propeller_state.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/stick_state.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"

namespace game {

using engine::Vec2;

namespace {

/// Whether the first finger is still down (not lifted, not cancelled).
bool HoldGoesOn() {
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!input || input->TouchCount() < 1) return false;
    return input->GetTouch(0).phase != engine::TouchPhase::Canceled;
}

}  // namespace

void PropellerState::OnEnter() {
    // Under anti-gravity the flight ends on gravity 1, as a dash does.
    _initialGravityScale = _player.HaveAntigrav() ? 1.0f : Rb().GravityScale();
    // The scale to restore has to be stored before this line, or leaving would restore zero.
    Rb().SetGravityScale(0.0f);
    if (auto* animator = _player.Animator()) animator->StartPropellerAnim();
    PlayerController::PlayLoop(_player._propeller);
}

void PropellerState::OnExit() {
    PlayerController::StopLoop(_player._propeller);
    Rb().SetGravityScale(_initialGravityScale);
    if (auto* animator = _player.Animator()) animator->StopPropellerAnim();
    // The propeller stays stored for the next hold.
    PlaymodeUIManager::RechargeBonus(Bonuses::Blue, 0);
}

void PropellerState::OnTouch(float /*time*/, Vec2 touch) {
    float x = Position().x;
    // Only the horizontal side counts, not the distance: a robot at x = 2 flies right for a touch
    // at 2.1 as for one at 9.
    _dir = touch.x > x ? 1 : (touch.x < x ? -1 : 0);
}

void PropellerState::OnFrame() {
    // Kept because a contact can change the body's velocity, while the choice between sliding and
    // landing depends on how the robot came in.
    _lastFrameVelocity = Rb().Velocity();
    // A hold that the platform cancelled never reports its end.
    if (!HoldGoesOn()) _player.SetNewState<AiringState>();
}

void PropellerState::SlideDownSlope() {
    // The force is passed but has no effect here, as SlidingState sets a starting speed only when
    // it isn't sliding down a slope.
    _player.SetNewState<SlidingState>(true, _parameters.minSlideForce, _parameters.slideDashInSlopeSliding);
}

void PropellerState::OnPhysicsStep() {
    engine::Collider* ground = nullptr;
    if (_player.IsGrounded(ground)) {
        // Slopes are tested before the flight angle, so a flat approach to a slope still becomes a
        // slope slide.
        if (_player.IsGroundedOnSlope()) {
            SlideDownSlope();
        } else if (IsFlatFlight(_lastFrameVelocity, _parameters.jumpBlindZoneDeg)) {
            // Only the sign of the approach is kept: coming in at x = -3 slides left with the
            // minimum force.
            float force =
                _lastFrameVelocity.x >= 0.0f ? _parameters.minSlideForce : -_parameters.minSlideForce;
            _player.SetNewState<SlidingState>(false, force, _parameters.slideDashInJumpSliding);
        } else {
            Rb().SetMaterial(_parameters.zeroFriction);
            _player.SetNewState<LandingState>(_lastFrameVelocity, BlockOf(ground));
        }
    }
    Rb().SetVelocity({_parameters.propellerVelocity.x * _dir, _parameters.propellerVelocity.y});
}

void PropellerState::OnBump(const engine::Collision& collision) {
    BlockBehaviour* block = BlockOf(collision.collider);
    if (!block) return;
    // A wall takes precedence over the ground, so touching both in a corner sticks the robot to
    // the wall.
    if (int side = _player.CheckForWallStick()) return _player.SetNewState<StickState>(side);
    if (!_player.IsGrounded()) return;
    if (_player.IsGroundedOnSlope()) return SlideDownSlope();
    BlockType type = block->blockType;
    bool bounce = type == BlockType::bounceBlock || type == BlockType::bounceDashBlock;
    // Ice slides at any approach angle, while the two bounce blocks land even on a flat one. Here
    // the slide takes its force from the approach speed, not from the minimum force.
    if ((IsFlatFlight(_lastFrameVelocity, _parameters.jumpBlindZoneDeg) && !bounce) ||
        type == BlockType::iceBlock) {
        return _player.SetNewState<SlidingState>(false, _lastFrameVelocity.x,
                                                 _parameters.slideDashInJumpSliding);
    }
    _player.SetNewState<LandingState>(_lastFrameVelocity, block);
}

}  // namespace game
