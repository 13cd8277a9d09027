#pragma once
// Clinging to a wall. The robot hangs still, riding a moving wall, until noSlippingTimeout; then it
// slips down at a tenth of gravity (not at all on steel; on glass it slides at 0.9 gravity from the
// start), dies when its head meets a red spike or a death block, stands when it reaches the ground
// and falls off when the wall ends. A tap above lets go. Jumps lean 15 degrees away from the wall
// and go only towards its side of the finger.
#include "engine/scene/math.hpp"
#include "game/player/player_state.hpp"

namespace game {

class StickState : public PlayerState {
  public:
    StickState(PlayerController& player, const PlayerParameters& parameters, int wallSide);

    void OnFrame() override;
    void OnEnter() override;
    void OnExit() override;
    void OnTap(engine::Vec2 tap) override;
    bool IsValidJumpAngle(engine::Vec2 touch) override;
    bool IsDirectionInBlindZone(engine::Vec2 direction) override;
    engine::Vec2 CalculateInBlindZone(engine::Vec2 direction) override;
    [[nodiscard]] bool CanBhop() const { return canBhop_; }

    int _wallSide = 0;  // +1: the wall is on the right
    float _timer = 0.0f;
    float _initialGravityScale = 1.0f;
    float _initialX = 0.0f;
    bool first = false;
    engine::Vec2 prevPos;
    engine::Vec2 playerMargin;

  private:
    void PinX();
    bool canBhop_ = true;
};

}  // namespace game
