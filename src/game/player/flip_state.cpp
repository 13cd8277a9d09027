/*
 * Replaces the robot's motion with a fixed number of equal sideways steps. Entering saves the old
 * velocity and works out the step's size and sign, each physics step turns one step into a
 * velocity, and leaving restores the horizontal speed.
 */
#include "game/player/flip_state.hpp"

#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/time.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"

namespace game {

using engine::Vec2;

FlipState::FlipState(PlayerController& player, const PlayerParameters& parameters, Vec2 tap)
    : PlayerState(player, parameters), _tapPos(tap) {}

void FlipState::OnEnter() {
    _player.CanFlip = false;
    _lastVelocity = Rb().Velocity();
    Rb().SetGravityScale(0.0f);
    // The small subtraction absorbs rounding: a quotient of 10.00001 gives 10 steps, not 11.
    // Dividing the distance by the whole count keeps the full length exact.
    _stepsCount = static_cast<int>(std::ceil(_parameters.flipDuration / engine::Time::kStep - 1e-4f));
    _stepSize = _parameters.flipDistance / static_cast<float>(std::max(_stepsCount, 1));
    if (auto* animator = _player.Animator()) animator->PlayWindAnim(Position() + Vec2{0, 1});
    if (_lastVelocity.x < 0.0f) {
        _stepSize = -_stepSize;
    } else if (_lastVelocity.x == 0.0f) {
        if (_tapPos.x > Position().x) {
            _stepSize = -_stepSize;
        } else if (_tapPos.x == Position().x) {
            // A tap straight above or below a robot without sideways speed gives no direction, so
            // the flip is handed back unspent.
            _player.CanFlip = true;
            return _player.SetNewState<AiringState>();
        }
    }
    // The glide is driven through the velocity, so that it collides on its way.
    Rb().SetVelocity({});
}

void FlipState::OnPhysicsStep() {
    // Tested before moving, so the last step's velocity gets its full physics step before the
    // state changes.
    if (_stepsCount <= 0) {
        Rb().SetVelocity({});
        return _player.SetNewState<AiringState>();
    }
    Rb().SetVelocity({_stepSize / engine::Time::kStep, 0.0f});
    --_stepsCount;
}

void FlipState::OnExit() {
    Rb().SetVelocity({_lastVelocity.x, 0.0f});
    Rb().SetGravityScale(1.0f);
}

}  // namespace game
