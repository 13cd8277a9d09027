/*
 * Decides what follows a touchdown in two stages. The constructor turns the velocity round for
 * bouncing blocks, and entering either hands over at once or starts the squeeze and waits for the
 * animator's event. OnSqueezed then picks the throw, the rebound or standing.
 */
#include "game/player/landing_state.hpp"

#include "game/blocks/block_behaviour.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/standing_state.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Vec2;

LandingState::LandingState(PlayerController& player, const PlayerParameters& parameters, Vec2 velocity,
                           BlockType type)
    : PlayerState(player, parameters), blockType(type), lastVelocity(velocity) {
    if (type == BlockType::bounceBlock || type == BlockType::bounceDashBlock)
        lastVelocity.y = -lastVelocity.y;
}

// No block counts as BlockType::none, which is plain ground.
LandingState::LandingState(PlayerController& player, const PlayerParameters& parameters, Vec2 velocity,
                           const BlockBehaviour* block)
    : LandingState(player, parameters, velocity, block ? block->blockType : BlockType::none) {}

void LandingState::OnEnter() {
    _player.PlaySound(_player._landing);
    if (PlayerParticles* dust = _player.Particles()) dust->PlayOnce(Position(), {0.0f, -1.0f});
    // On bouncing blocks the speed is already reversed: a fall at -8 onto a bounce-dash block
    // reads +8 here, passes the test and dashes on. Bounce blocks are excluded by type, since they
    // must squeeze first.
    if (lastVelocity.y >= -2.0f && blockType != BlockType::bounceBlock) {
        if (blockType == BlockType::bounceDashBlock) {
            _player.SetNewState<DashRushState>(lastVelocity.Normalized(), false, true);
        } else {
            _player.SetNewState<StandingState>();
        }
        return;
    }
    PlayerAnimator* animator = _player.Animator();
    if (!animator) return OnSqueezed();
    // The event belongs to the animator, which can outlive this state, so the callback holds only
    // a weak reference. Subscribing comes before the animation starts because an already finished
    // squeeze is reported without waiting.
    std::weak_ptr<PlayerState> self = weak_from_this();
    squeezeSubscription_ = animator->SqueezeDownCompleted.SubscribeForever([self] {
        if (auto state = self.lock()) static_cast<LandingState&>(*state).OnSqueezed();
    });
    animator->PlayFullSqueezeDownAnimation(0.0f);
}

void LandingState::OnExit() {
    if (auto* animator = _player.Animator()) animator->SqueezeDownCompleted.Unsubscribe(squeezeSubscription_);
    squeezeSubscription_ = 0;
}

void LandingState::OnSqueezed() {
    if (auto* animator = _player.Animator()) animator->SqueezeDownCompleted.Unsubscribe(squeezeSubscription_);
    // Another state may have taken over by now; only the current one may choose what comes next.
    if (_player.State() != this) return;
    if (blockType == BlockType::bounceBlock) {
        if (PlaymodeManager::DecreaseGroundJumps()) {
            _player.Jump(lastVelocity.Normalized() * _parameters.minJumpForce + bonusVelocity);
        }
        return;
    }
    bool spring = blockType == BlockType::Spring || blockType == BlockType::spring1;
    // With a limit of 15, a landing at -20 rebounds at +10 and keeps its horizontal speed, while
    // one at -12 stands.
    if (_parameters.maxVerticalLandingSpeed < -lastVelocity.y && !spring) {
        if (PlaymodeManager::DecreaseGroundJumps()) _player.Jump({lastVelocity.x, -0.5f * lastVelocity.y});
        return;
    }
    _player.SetNewState<StandingState>();
}

// Adds half the minimum force along the reflected direction, making a bounce 1.5 times as strong.
// It must be called before the squeeze ends; a repeated call sets the same value again.
void LandingState::AddBonusVelocity() {
    bonusVelocity = lastVelocity.Normalized() * _parameters.minJumpForce * 0.5f;
}

}  // namespace game
