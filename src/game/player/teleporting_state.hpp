#pragma once
// Coming out of a teleport: the robot squeezes, appears at the exit, plays a short move and then
// lands on the ground under the exit, or flies on, with the speed it had when it entered.
#include "engine/scene/event.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/level.hpp"
#include "game/player/player_state.hpp"

namespace game {

class TeleportingState : public PlayerState {
  public:
    TeleportingState(PlayerController& player, const PlayerParameters& parameters, Vector3 destination,
                     engine::Vec2 velocity, engine::Vec2 step);

    void OnEnter() override;

    Vector3 toPos;
    engine::Vec2 lastVelocity;
    engine::Vec2 animStep;
    engine::TweenHandle tweener;

  private:
    void OnArrived();
};

}  // namespace game
