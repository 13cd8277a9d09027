/*
 * Lets friction slow the robot along the ground while dust follows it, and decides what comes next
 * once it has almost stopped. Losing the ground ends the slide at the next physics step. The
 * material, loop sound, dust and squeeze set on entry are undone on exit.
 */
#include "game/player/sliding_state.hpp"

#include "engine/scene/log.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/standing_state.hpp"

namespace game {

using engine::Vec2;

SlidingState::SlidingState(PlayerController& player, const PlayerParameters& parameters, bool isSlopeSliding,
                           float slideForce, bool canSlideDash)
    : PlayerState(player, parameters), _slideForce(slideForce), _isSlopeSliding(isSlopeSliding) {
    _canSLideDash = canSlideDash;
    // Taken here, before OnEnter can overwrite the body's velocity.
    prevVelocity = Rb().Velocity();
}

void SlidingState::OnEnter() {
    Rb().SetMaterial(_parameters.slidingFriction);
    // A force of 5 starts the slide at 7. A slope slide keeps the velocity the robot arrived with.
    if (!_isSlopeSliding) Rb().SetVelocity({_slideForce * 1.4f, 0.0f});
    if (auto* animator = _player.Animator()) animator->PlaySqueezeDownAnimation();
    Dust();
    PlayerController::PlayLoop(_player._stick);
}

void SlidingState::Dust() {
    // Needs the velocity already set, since it gives the dust its direction. Calls during a
    // running loop only move it, so the contact handlers can repeat this freely; they also start
    // the dust if the robot had no speed on entry.
    if (PlayerParticles* dust = _player.Particles()) dust->PlayLooped(Position(), Rb().Velocity());
}

void SlidingState::OnBump(const engine::Collision& /*collision*/) {
    Dust();
}

void SlidingState::OnBumpStay(const engine::Collision& /*collision*/) {
    Dust();
}

void SlidingState::OnExit() {
    PlayerController::StopLoop(_player._stick);
    if (PlayerParticles* dust = _player.Particles()) dust->Stop();
    Rb().SetMaterial(_parameters.zeroFriction);
    if (auto* animator = _player.Animator()) animator->RewindSqueezeDownAnimation();
}

void SlidingState::OnPhysicsStep() {
    prevVelocity = Rb().Velocity();
    if (!_player.IsGrounded()) _player.SetNewState<AiringState>();
}

void SlidingState::OnFrame() {
    if (Rb().Velocity().Length() >= 0.01f) {
        if (PlayerParticles* dust = _player.Particles()) {
            dust->UpdateTransform(Position(), PlayerParticles::GetRotation(Rb().Velocity()));
        }
        return;
    }
    if (!_player.IsGrounded()) return _player.SetNewState<AiringState>();
    if (_isSlopeSliding) {
        // Almost at rest on a down slope is not the end of the slide: the state stays and waits
        // for the robot to move again.
        if (OnSlidingSlope()) return;
        engine::log::Info("slope slide fail on block");
        _isSlopeSliding = false;
    }
    Rb().SetVelocity({});
    _player.SetNewState<StandingState>();
}

bool SlidingState::IsValidJumpAngle(Vec2 touch) {
    Vec2 to = (touch - Position()).Normalized();
    float theta = UnsignedAngle(to, {1, 0});
    // The angle counts as positive below the robot, so a touch straight down is 90.
    if (touch.y > Position().y) theta = -theta;
    float d = 0.0f;
    float vx = Rb().Velocity().x;
    if (_isSlopeSliding && vx != 0.0f) d = vx > 0.0f ? 45.0f : -45.0f;
    float z = _parameters.jumpBlindZoneDeg;
    // With a zone of 10 the window is 10 to 170. Sliding down to the right moves it to 55 to 215,
    // to the left to -35 to 125, so a touch at 135 is accepted only in the first two cases.
    return d + z < theta && theta < d + 180.0f - z;
}

bool SlidingState::OnSlidingSlope() const {
    BlockBehaviour* block = nullptr;
    return _player.IsGroundedOnSlope(block) && block && IsDownSlope(*block);
}

}  // namespace game
