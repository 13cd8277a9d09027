#pragma once
// Propeller flight while the finger is held: a fixed velocity without gravity, sideways towards the
// finger (straight up when it is level with the robot). It ends when the hold ends or is cancelled,
// and on ground or walls as a flight does. The propeller stays stored.
#include <cstdint>

#include "game/player/player_state.hpp"

namespace game {

class PropellerState : public PlayerState {
  public:
    using PlayerState::PlayerState;

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnEnter() override;
    void OnExit() override;
    void OnBump(const engine::Collision& collision) override;
    void OnTouch(float time, engine::Vec2 touch) override;

    float _initialGravityScale = 1.0f;
    engine::Vec2 _lastFrameVelocity;
    int8_t _dir = 0;

  private:
    void SlideDownSlope();
};

}  // namespace game
