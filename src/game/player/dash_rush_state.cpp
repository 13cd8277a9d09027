/*
 * Steers one dash from start to handover. Entering fixes a target point and switches gravity off,
 * each physics step aims the velocity at that target, and contacts or arrival choose the next
 * state. Rebounds, springs and dash bonus blocks replace this state with a fresh dash, so the
 * flags and target start anew for each leg. Leaving the state stops the sounds, clears the
 * velocity and gives gravity back.
 */
#include "game/player/dash_rush_state.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/spike.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"

namespace game {

using engine::Vec2;

DashRushState::DashRushState(PlayerController& player, const PlayerParameters& parameters, Vec2 direction,
                             bool isSlidingDash, bool randomX)
    : PlayerState(player, parameters), _dashDirection(direction), _isSlidingDash(isSlidingDash) {
    // Upright dashes only: (0, 1) becomes (0.5, 1) or (-0.5, 1). A dash thrown back by a bounce
    // block therefore does not retrace its own line.
    if (_dashDirection.x == 0.0f && randomX) {
        _dashDirection.x = engine::World().GetRandom().Value() < 0.5f ? 0.5f : -0.5f;
    }
}

DashRushState::DashRushState(PlayerController& player, const PlayerParameters& parameters, Vec2 direction,
                             float lengthFactor)
    : PlayerState(player, parameters), _dashDirection(direction), lenghtMult(lengthFactor) {}

void DashRushState::OnEnter() {
    // For the first 0.1 seconds bumps are ignored, spikes and enemies included, so the surface the
    // dash starts from cannot end it at once. OnOverlap does not look at this flag.
    After(0.1f, [this] { _isIgnoringDashBlock = false; });
    Vec2 unit = _dashDirection.Normalized();
    Vec2 offset = _dashDirection;
    if (_isSlidingDash) {
        // The small lift takes a sliding robot off the floor it is touching, and is made before
        // the target is measured.
        _player.GetTransform().Translate({0.0f, 0.01f});
        offset = unit * _parameters.slideDashLength;
    } else {
        float length = _dashDirection.Length();
        if (length < _parameters.minDashLenght) {
            offset = unit * _parameters.minDashLenght * lenghtMult;
        } else if (length > _parameters.maxDashLength) {
            offset = unit * _parameters.maxDashLength * lenghtMult;
        }
    }
    _targetPos = Position() + offset;
    // With anti-gravity on, the scale given back at the end is 1 and not the present one. This
    // must be read before the scale is set to 0 below.
    _initialGravityScale = _player.HaveAntigrav() ? 1.0f : Rb().GravityScale();
    Rb().SetGravityScale(0.0f);
    Rb().SetVelocity({});
    if (auto* animator = _player.Animator()) animator->StartDashAnimation();
    PlayerController::PlayLoop(_player._dash);
}

void DashRushState::OnPhysicsStep() {
    Vec2 to = _targetPos - Position();
    float reach = _parameters.dashSpeed * engine::Time::kStep;
    // Far from the target the step is a full reach; nearer than that it is just the remaining way,
    // so the robot arrives without overshooting.
    Vec2 move = to.Length() > reach ? to.Normalized() * reach : to;
    Rb().SetVelocity(move / engine::Time::kStep);
    // The limit is on the squared distance, so the dash counts as arrived within about 0.32 units.
    if (to.SqrLength() > 0.1f) return;
    if (_isSlidingDash) return EndOnGroundOrAir();
    if (_player.IsGrounded()) return _player.SetNewState<StandingState>();
    // This step keeps running while the robot hovers, which holds it on the target. The flag keeps
    // further steps from starting more timers, and the ground test above still comes first, so a
    // robot that is grounded meanwhile stands.
    if (_isFreezing) return;
    _isFreezing = true;
    After(_parameters.freezeTime, [this] { _player.SetNewState<AiringState>(); });
}

void DashRushState::OnExit() {
    PlayerController::StopLoop(_player._dash);
    PlayerController::StopLoop(_player._greenDash);
    Rb().SetVelocity({});
    Rb().SetGravityScale(_initialGravityScale);
    if (auto* animator = _player.Animator()) animator->FinishDashAnimation();
}

void DashRushState::Hit(const engine::Collision& collision) const {
    // The effect needs a contact point; without one it is left out.
    if (collision.contacts.empty()) return;
    if (auto* animator = _player.Animator()) animator->DashHit(_dashDirection, collision.contacts[0].point);
}

void DashRushState::EndOnGroundOrAir() {
    if (_player.IsGrounded()) {
        _player.SetNewState<StandingState>();
    } else {
        _player.SetNewState<AiringState>();
    }
}

void DashRushState::OnBump(const engine::Collision& collision) {
    if (_isIgnoringDashBlock) return;
    // A dash breaks spikes and kills enemies, and goes on through them.
    engine::Object& other = collision.GetObject();
    if (auto* spike = other.GetInParent<Spike>()) return spike->Die(true);
    if (auto* enemy = other.GetInParent<Enemy>()) return enemy->TryDie(true);
    React(collision, false);
}

void DashRushState::OnBumpStay(const engine::Collision& collision) {
    if (_isIgnoringDashBlock) return;
    React(collision, true);
}

void DashRushState::React(const engine::Collision& collision, bool stay) {
    // Sticking is tested before the block's type, so a wall that can be stuck to wins over glass
    // and bounce behaviour.
    if (int side = _player.CheckForWallStick()) {
        Hit(collision);
        return _player.SetNewState<StickState>(side);
    }
    if (BlockBehaviour* block = BlockOf(collision.collider)) {
        if (block->blockType == BlockType::glassBlock) {
            // The first bump only reports the contact; glass still touched on a later step
            // explodes. Neither ends the dash.
            if (stay) {
                block->Explode();
            } else {
                block->Contact();
            }
            return;
        }
        if (!block->CheckPlatformDir(_dashDirection)) {
            _player.GetTransform().Translate(-_dashDirection.Normalized());
            Hit(collision);
            return _player.SetNewState<AiringState>();
        }
        if (block->blockType == BlockType::bounceDashBlock) {
            // The direction still to go is mirrored, not the original one: (0.6, 0.8) into a
            // ceiling goes on as (0.6, -0.8), into a side as (-0.6, 0.8).
            Vec2 u = (_targetPos - Position()).Normalized();
            if (_player.IsHittingCeil() || _player.IsGrounded()) {
                u.y = -u.y;
            } else {
                u.x = -u.x;
            }
            return _player.SetNewState<DashRushState>(u, false, true);
        }
    }
    // Every other contact, with an ordinary block or with anything else, ends the dash.
    Hit(collision);
    EndOnGroundOrAir();
}

void DashRushState::OnOverlap(engine::Collider& other) {
    if (auto* ball = other.GetObject().Get<ShootBall>()) ball->Die();
    BlockBehaviour* block = BlockOf(&other);
    if (!block) return;
    if (block->blockType == BlockType::Spring && !_isIgnoringSpring) {
        // Set before the state changes, so that this dash answers a spring once only. The next
        // dash has its own flag.
        _isIgnoringSpring = true;
        Vec2 u = (_targetPos - Position()).Normalized();
        Vec2 next = _player.IsGrounded() ? Vec2{u.x, -u.y} : Vec2{-u.x, u.y};
        _player.SetNewState<DashRushState>(next, false, true);
    }
    if (block->blockType == BlockType::dashBonusBlock) {
        // The robot is first put half a unit below the block's centre, so the new dash starts from
        // the same point however the block was entered. It then follows the block's own up
        // direction.
        _player.GetTransform().SetPosition(block->GetTransform().Position() - Vec2{0.0f, 0.5f});
        _player.SetNewState<DashRushState>(block->GetTransform().Up(), 1.5f);
        _player.SwitchCollider(other, 15);
    }
}

}  // namespace game
