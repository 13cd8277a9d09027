#pragma once
// A flip: a level glide of flipDistance over flipDuration without gravity, in the direction of
// travel (away from the tap when the robot does not move sideways), after which the robot goes on
// with its old horizontal speed and no vertical speed. One flip per jump.
#include "game/player/player_state.hpp"

namespace game {

class FlipState : public PlayerState {
  public:
    FlipState(PlayerController& player, const PlayerParameters& parameters, engine::Vec2 tap);

    void OnPhysicsStep() override;
    void OnEnter() override;
    void OnExit() override;

    engine::Vec2 _tapPos;
    engine::Vec2 _lastVelocity;
    int _stepsCount = 0;
    float _stepSize = 0.0f;
};

}  // namespace game
