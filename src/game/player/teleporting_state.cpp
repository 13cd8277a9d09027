/*
 * Places the robot at toPos with zero velocity, plays a relative tween of animStep, then restores
 * lastVelocity and hands over to the next state. OnEnter starts this, and OnArrived ends it,
 * called by the tween's completion or directly.
 */
#include "game/player/teleporting_state.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"

namespace game {

using engine::Vec2;

TeleportingState::TeleportingState(PlayerController& player, const PlayerParameters& parameters,
                                   Vector3 destination, Vec2 velocity, Vec2 step)
    : PlayerState(player, parameters), toPos(destination), lastVelocity(velocity), animStep(step) {}

void TeleportingState::OnEnter() {
    _player.PlaySound(_player._teleport);
    Rb().SetVelocity({});
    PlayerAnimator* animator = _player.Animator();
    float duration = 0.0f;
    if (animator) {
        animator->PlaySqueezeDownAnimation();
        duration = animator->SqueezeDownDuration();
    }
    // The callback shares ownership of this state, so it still exists when the tween completes,
    // even after the player has changed state.
    std::shared_ptr<PlayerState> self = shared_from_this();
    tweener =
        engine::Tween::Move(_player.GetTransform(), animStep, duration).SetRelative().OnComplete([self] {
            static_cast<TeleportingState&>(*self).OnArrived();
        });
    _player.GetTransform().SetPosition({toPos.x, toPos.y});
    // A tween that is not active here gets its arrival by this direct call.
    if (!tweener.IsActive()) OnArrived();
}

void TeleportingState::OnArrived() {
    // A second or late call stops here, before it can overwrite the velocity of a newer state.
    if (_player.State() != this) return;
    tweener = {};
    if (auto* animator = _player.Animator()) animator->RewindSqueezeDownAnimation();
    Rb().SetVelocity(lastVelocity);
    engine::Collider* ground = nullptr;
    if (_player.IsGrounded(ground)) {
        _player.SetNewState<LandingState>(lastVelocity, BlockOf(ground));
    } else {
        _player.SetNewState<AiringState>();
    }
}

}  // namespace game
