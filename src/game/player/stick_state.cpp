/*
 * Holds the robot against a wall, first without slipping for a set time, then sliding down under
 * weak gravity. The block at the legs decides the details: glass, steel and moving walls each
 * behave differently, and losing that block means falling. The horizontal position is pinned by
 * hand, so only the vertical one is left to physics. The gravity scale found on entry is restored
 * on exit.
 */
#include "game/player/stick_state.hpp"

#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/standing_state.hpp"

namespace game {

using engine::Vec2;

namespace {

bool IsMovingWall(const BlockBehaviour* block) {
    return block &&
           (block->blockType == BlockType::movingBlock || block->blockType == BlockType::movingBlockFast);
}

}  // namespace

StickState::StickState(PlayerController& player, const PlayerParameters& parameters, int wallSide)
    : PlayerState(player, parameters), _wallSide(wallSide) {}

void StickState::OnEnter() {
    PlayerController::PlayLoop(_player._stick);
    _initialGravityScale = Rb().GravityScale();
    BlockBehaviour* legs = nullptr;
    _player.CheckForWallStickLegs(legs);
    // Glass gives almost no hold even during the no-slip time; on other blocks the robot hangs
    // still.
    Rb().SetGravityScale(legs && legs->IsGlass() ? 0.9f : 0.0f);
    Rb().SetVelocity({});
    if (auto* animator = _player.Animator()) animator->PlayStickAnim(_wallSide);
    _initialX = Position().x;
    if (legs) {
        prevPos = legs->GetTransform().Position();
        // The offset from block to robot lets a moving wall carry it: with the block at x = 4 and
        // the robot at 3.5 the margin is -0.5, so a block at 5 pins the robot at 4.5.
        playerMargin = Position() - prevPos;
        first = true;
    }
}

void StickState::PinX() {
    engine::Transform& t = _player.GetTransform();
    t.SetPosition({_initialX, t.Position().y});
}

void StickState::OnFrame() {
    _timer += engine::World().GetTime().deltaTime;
    BlockBehaviour* legs = nullptr;
    // Until the timeout a moving wall only drags the robot along; the ground, spike and lost-wall
    // checks below don't run yet.
    if (_timer < _parameters.noSlippingTimeout) {
        _player.CheckForWallStickLegs(legs);
        if (IsMovingWall(legs)) {
            _initialX = legs->GetTransform().Position().x + playerMargin.x;
            PinX();
        }
        return;
    }
    canBhop_ = false;
    // Set before the block is examined, so that steel can override it and other blocks keep the
    // slow slip.
    Rb().SetGravityScale(0.1f);
    _player.CheckForWallStickLegs(legs);
    if (legs) {
        if (legs->blockType == BlockType::steelBlock) {
            Rb().SetGravityScale(0.0f);
            // Steel brakes the slip instead of stopping it at once: a speed of 1 falls to 0.9,
            // then 0.81 on the following frames.
            Rb().SetVelocity(Rb().Velocity() * 0.9f);
            if (PlayerParticles* dust = _player.Particles()) dust->Stop();
        } else {
            BlockBehaviour* head = nullptr;
            _player.CheckForWallStickHead(head);
            // Slipping down with the head against a deadly block kills the robot, even though its
            // legs rest on a harmless one.
            if (head &&
                (head->blockType == BlockType::redSpike || head->blockType == BlockType::deathBlock)) {
                _player.Die();
                head->Contact();
            } else {
                if (IsMovingWall(legs)) {
                    _initialX = legs->GetTransform().Position().x + playerMargin.x;
                    prevPos = legs->GetTransform().Position();
                }
                // The direction is fixed at straight down, so the dust rises whatever the body's
                // actual velocity.
                if (PlayerParticles* dust = _player.Particles()) dust->PlayLooped(Position(), {0.0f, -1.0f});
            }
        }
    }
    PinX();
    // Ground is tested first, so a robot that reaches the floor as the wall ends stands rather
    // than falls.
    if (_player.IsGrounded()) {
        _player.SetNewState<StandingState>();
    } else if (!legs) {
        _player.SetNewState<AiringState>();
    }
    first = false;
}

void StickState::OnExit() {
    PlayerController::StopLoop(_player._stick);
    if (PlayerParticles* dust = _player.Particles()) dust->Stop();
    Rb().SetGravityScale(_initialGravityScale);
    if (auto* animator = _player.Animator()) animator->RewindStickAnim(_wallSide);
    BlockBehaviour* legs = nullptr;
    // Probed again because the robot may have slipped to a different block since it entered.
    _player.CheckForWallStickLegs(legs);
    if (legs && legs->blockType == BlockType::greenGlass && _player.isBhop) legs->Contact();
}

void StickState::OnTap(Vec2 tap) {
    if (!_player.IsUpperHalfScreen(tap)) return;
    Rb().SetVelocity({});
    // Moves off the wall: with the wall on the right (side 1), x changes by -0.05.
    _player.GetTransform().Translate({-0.05f * static_cast<float>(_wallSide), 0.0f});
    // Copied to a local, so nothing after the state change depends on this replaced state's field.
    float gravity = _initialGravityScale;
    _player.SetNewState<AiringState>();
    Rb().SetGravityScale(gravity);
}

bool StickState::IsValidJumpAngle(Vec2 touch) {
    if (!PlayerState::IsValidJumpAngle(touch)) return false;
    float x = Position().x;
    // Allows 2 units of slack on the side away from the wall: with the robot at x = 5 and the wall
    // on the right, the touch must lie beyond 3.
    return _wallSide > 0 ? x < touch.x + 2.0f : touch.x - 2.0f < x;
}

bool StickState::IsDirectionInBlindZone(Vec2 direction) {
    float b = UnsignedAngle(direction, {0, 1});
    // Measured from straight up, unlike the base class: on a wall the steep aims are blind, and so
    // are level and downward ones.
    return b <= _parameters.jumpBlindZoneDeg || b >= 90.0f;
}

Vec2 StickState::CalculateInBlindZone(Vec2 direction) {
    float b = UnsignedAngle(direction, {0, 1});
    if (b < 0.0f || b > _parameters.jumpBlindZoneDeg) return {};
    // The replacement leans 15 degrees off vertical, away from the wall: 75 degrees for a wall on
    // the left, mirrored to 105 for one on the right. Level and downward aims have already
    // returned zero.
    Vec2 v = Vec2{1, 0}.Rotated(75.0f);
    if (_wallSide > 0) v.x = -v.x;
    return v;
}

}  // namespace game
