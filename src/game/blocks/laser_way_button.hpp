#pragma once
// A laser-way button sends every moving laser of the level the way the button points. A robot
// resting on it presses it at most once a second.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class LaserWayButton : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;
    void Contact() override;

  protected:
    engine::Routine Disabling();
};

}  // namespace game
