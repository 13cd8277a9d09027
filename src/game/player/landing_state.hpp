#pragma once
// Touching down. A soft landing (not faster than 2 downwards) stands at once, or dashes on from a
// bounce-dash block. A harder one, or any landing on a bounce block, squeezes the robot first:
// then a bounce block throws it back along its reflected landing direction, a landing faster than
// maxVerticalLandingSpeed (not on a spring) rebounds with half its vertical speed, and anything
// else stands. Both throws count as a ground jump and a jump.
#include "engine/scene/event.hpp"
#include "game/foundation/block_type.hpp"
#include "game/player/player_state.hpp"

namespace game {

class LandingState : public PlayerState {
  public:
    LandingState(PlayerController& player, const PlayerParameters& parameters, engine::Vec2 velocity,
                 BlockType type);
    LandingState(PlayerController& player, const PlayerParameters& parameters, engine::Vec2 velocity,
                 const BlockBehaviour* block);

    void OnEnter() override;
    void OnExit() override;
    [[nodiscard]] bool IsNeededBounce() const { return blockType == BlockType::bounceBlock; }
    void AddBonusVelocity();

    BlockType blockType = BlockType::none;
    engine::Vec2 lastVelocity;
    engine::Vec2 bonusVelocity;

  private:
    void OnSqueezed();
    engine::SubscriptionId squeezeSubscription_ = 0;
};

}  // namespace game
