#pragma once
// Sliding along the ground on the sliding material: from a tap (at 1.4 times the slide force),
// from a fast flat landing or down a slope. It stops into standing (or stays, while still on a
// down slope) and loses the ground into airing. While sliding down a slope the jump window turns
// by 45 degrees with the motion.
#include "game/player/player_state.hpp"

namespace game {

class SlidingState : public PlayerState {
  public:
    SlidingState(PlayerController& player, const PlayerParameters& parameters, bool isSlopeSliding,
                 float slideForce, bool canSlideDash);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnEnter() override;
    void OnExit() override;
    void OnBump(const engine::Collision& collision) override;
    void OnBumpStay(const engine::Collision& collision) override;
    bool IsValidJumpAngle(engine::Vec2 touch) override;

    float _slideForce = 0.0f;
    bool _isSlopeSliding = false;
    engine::Vec2 prevVelocity;

  private:
    [[nodiscard]] bool OnSlidingSlope() const;
    void Dust();
};

}  // namespace game
