/*
 * Ends a flight, or turns it, according to what the robot touches. OnFrame stores the velocity,
 * and OnBump and TryLanding work from that stored value, because the contact may already have
 * changed the body's own. OnBump asks in a fixed order: wall, ground, ceiling, and what is left is
 * a side hit. Every path ends right after SetNewState, since another state then takes over.
 */
#include "game/player/airing_state.hpp"

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/stick_state.hpp"

namespace game {

using engine::Vec2;

AiringState::AiringState(PlayerController& player, const PlayerParameters& parameters)
    : PlayerState(player, parameters) {
    // Taken here as well, so that a bump before the first OnFrame has a velocity to work from.
    _lastFrameVelocity = Rb().Velocity();
    // Contacts that already touch are reported anew, so that the flight sees them.
    if (engine::Collider* collider = _player.RobotCollider()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void AiringState::OnEnter() {
    After(0.1f, [this] { _isIgnoringBounceBlock = false; });
}

void AiringState::OnFrame() {
    _lastFrameVelocity = Rb().Velocity();
}

void AiringState::OnTouchStart(Vec2 /*position*/) {
    if (auto* animator = _player.Animator()) animator->PlaySqueezeDownAnimation();
}

void AiringState::OnTouchEnd(Vec2 /*position*/) {
    if (auto* animator = _player.Animator()) animator->RewindSqueezeDownAnimation();
}

// Finds ground that brings no new bump. When TryLanding leaves the state as it is, the next step
// asks again.
void AiringState::OnPhysicsStep() {
    engine::Collider* ground = nullptr;
    if (!_player.IsGrounded(ground)) return;
    if (BlockBehaviour* block = BlockOf(ground)) TryLanding(*block);
}

void AiringState::OnBump(const engine::Collision& collision) {
    BlockBehaviour* block = BlockOf(collision.collider);
    if (!block) return;
    // Zero means no wall. Asked before the ground, so a corner that offers both makes the robot
    // stick.
    if (int side = _player.CheckForWallStickDoubleLegs()) return _player.SetNewState<StickState>(side);
    if (_player.IsGrounded()) return TryLanding(*block);
    Vec2 last = _lastFrameVelocity;
    PlayerAnimator* animator = _player.Animator();
    if (_player.IsHittingCeil()) {
        switch (block->blockType) {
            case BlockType::bounceBlock:
                // Only the vertical part turns round: {3, 8} leaves as {3, -8}.
                Rb().SetVelocity({last.x, -last.y});
                if (animator) animator->PlayFullSqueezeUpAnimation();
                break;
            case BlockType::platformTopBlock:
                break;
            case BlockType::bounceDashBlock:
                Rb().SetVelocity({last.x, -last.y});
                _player.SetNewState<DashRushState>(Vec2{last.x, -last.y}.Normalized(), false, true);
                break;
            default:
                // Keeps the sideways speed from before the hit and cuts the rise: {3, 8} becomes
                // {3, 0}.
                Rb().SetVelocity({last.x, 0.0f});
                if (animator) animator->PlayFullSqueezeUpAnimation();
                break;
        }
        return;
    }
    Vec2 u = last.Normalized();
    switch (block->blockType) {
        case BlockType::bounceBlock:
            // The throw mirrors the direction but has a fixed strength: {6, 8} becomes {-0.6, 0.8}
            // times minJumpForce, however fast the robot came in.
            if (!_isIgnoringBounceBlock) Rb().SetVelocity(Vec2{-u.x, u.y} * _parameters.minJumpForce);
            break;
        case BlockType::dashBonusBlock:
            // The dash follows the block's own up direction, not the flight's.
            _player.SetNewState<DashRushState>(block->GetTransform().Up(), 1.5f);
            break;
        case BlockType::bounceDashBlock:
            _player.SetNewState<DashRushState>(Vec2{-u.x, u.y}, false, true);
            break;
        default:
            break;
    }
}

void AiringState::TryLanding(BlockBehaviour& block) {
    Vec2 last = _lastFrameVelocity;
    BlockType type = block.blockType;
    bool land = false;
    if (IsDownSlope(block)) {
        if (_player.IsGroundedOnSlope()) {
            return _player.SetNewState<SlidingState>(true, last.x, _parameters.slideDashInSlopeSliding);
        }
        land = std::fabs(last.x) < 0.2f;
    }
    if (!land) {
        // Under 0.2 of sideways speed counts as a straight drop, which lands even on slippery
        // blocks. Bounce blocks skip the sliding tests at any speed.
        land =
            type == BlockType::bounceBlock || type == BlockType::bounceDashBlock || std::fabs(last.x) < 0.2f;
    }
    if (!land) {
        // Types 8 to 12 are picked by number, so reordering BlockType changes which blocks make
        // the robot slide.
        bool slippery = (static_cast<int>(type) >= 8 && static_cast<int>(type) <= 12) ||
                        type == BlockType::movingPlatform || type == BlockType::movingPlatformFast;
        if (slippery || IsFlatFlight(last, _parameters.jumpBlindZoneDeg)) {
            return _player.SetNewState<SlidingState>(false, last.x, _parameters.slideDashInJumpSliding);
        }
    }
    // No state change here: the flight goes on through the platform.
    if (block.IsPlatform() && block.CheckPlatformDir({0.0f, -1.0f})) return;
    Rb().SetMaterial(_parameters.zeroFriction);
    _player.SetNewState<LandingState>(last, &block);
}

}  // namespace game
