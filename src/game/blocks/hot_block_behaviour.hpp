#pragma once
// A hot block heats up, turning red, while it is touched and cools down at the same rate when left.
// After hotDelay seconds of net heating it burns out and a spike stands in its place.
#include "engine/tween/tween.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class HotBlockBehaviour : public BlockBehaviour {
  public:
    /// Seconds of heating from cold to burnt.
    float hotDelay = 2.0f;
    /// What stands in the burnt block's place.
    const BlockTemplate* spike = nullptr;
    engine::TweenHandle tween;

    using BlockBehaviour::Contact;
    void Start() override;
    void Contact() override;
    void UnContact() override;
    void OnAnimComplete();
};

}  // namespace game
