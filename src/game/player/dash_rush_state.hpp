#pragma once
// A dash: a straight rush without gravity to a point minDashLenght to maxDashLength away (a
// sliding dash: slideDashLength), at dashSpeed. It ends standing on the ground, or hovers at its
// end for freezeTime before it falls; a wall it can stick to sticks, a one-way platform closed
// that way sets it back a unit, and bounce-dash blocks, springs and dash bonus blocks send it on.
// The body is driven through its velocity, so that the dash collides on its way and tunnels
// through nothing.
#include "game/player/player_state.hpp"

namespace game {

class DashRushState : public PlayerState {
  public:
    /// A vertical dash with randomX set drifts sideways by 0.5 to a random side.
    DashRushState(PlayerController& player, const PlayerParameters& parameters, engine::Vec2 direction,
                  bool isSlidingDash, bool randomX);
    /// Not sliding; the length bounds are stretched by the factor (1.5 for dash bonus blocks).
    DashRushState(PlayerController& player, const PlayerParameters& parameters, engine::Vec2 direction,
                  float lengthFactor);

    void OnPhysicsStep() override;
    void OnEnter() override;
    void OnExit() override;
    void OnBump(const engine::Collision& collision) override;
    void OnBumpStay(const engine::Collision& collision) override;
    void OnOverlap(engine::Collider& other) override;

    engine::Vec2 _targetPos;
    engine::Vec2 _dashDirection;
    float _initialGravityScale = 1.0f;
    float lenghtMult = 1.0f;
    bool _isSlidingDash = false;
    bool _isFreezing = false;
    bool _isIgnoringDashBlock = true;
    bool _isIgnoringSpring = false;

  private:
    void Hit(const engine::Collision& collision) const;
    void React(const engine::Collision& collision, bool stay);
    void EndOnGroundOrAir();
};

}  // namespace game
