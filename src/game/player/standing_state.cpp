/*
 * Waits on the ground for input: a touch plays the squeeze and its end rewinds it.
 */
#include "game/player/standing_state.hpp"

#include "game/player/airing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"

namespace game {

void StandingState::OnPhysicsStep() {
    // Checked every physics step, so ground that disappears under a resting robot also drops it.
    if (!_player.IsGrounded()) _player.SetNewState<AiringState>();
}

void StandingState::OnTouchStart(engine::Vec2 /*position*/) {
    if (auto* animator = _player.Animator()) animator->PlaySqueezeDownAnimation();
}

void StandingState::OnTouchEnd(engine::Vec2 /*position*/) {
    if (auto* animator = _player.Animator()) animator->RewindSqueezeDownAnimation();
}

}  // namespace game
