#pragma once
// On the ground and still: a hold squeezes the robot down, and losing the ground makes it airborne.
#include "game/player/player_state.hpp"

namespace game {

class StandingState : public PlayerState {
  public:
    using PlayerState::PlayerState;
    void OnPhysicsStep() override;
    void OnTouchStart(engine::Vec2 position) override;
    void OnTouchEnd(engine::Vec2 position) override;
};

}  // namespace game
