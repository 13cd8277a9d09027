#pragma once
// Flying or falling. A contact decides how the flight ends: a stickable wall sticks, the ground
// lands (or slides, on ice, moving platforms, down slopes and after a fast flat flight, or drops
// through a one-way platform), a ceiling stops the rise, and bounce and dash blocks throw the robot
// on. Bounce blocks hit from the side are ignored for the first 0.1 s of a flight.
#include "game/player/player_state.hpp"

namespace game {

class AiringState : public PlayerState {
  public:
    AiringState(PlayerController& player, const PlayerParameters& parameters);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnEnter() override;
    void OnBump(const engine::Collision& collision) override;
    void OnTouchStart(engine::Vec2 position) override;
    void OnTouchEnd(engine::Vec2 position) override;
    /// One of the down slopes.
    static bool SlopeUpperSide(const BlockBehaviour& block) { return IsDownSlope(block); }

    engine::Vec2 _lastFrameVelocity;
    bool _isIgnoringBounceBlock = true;

  private:
    void TryLanding(BlockBehaviour& block);
};

}  // namespace game
