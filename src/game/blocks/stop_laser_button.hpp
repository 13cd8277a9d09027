#pragma once
// A stop button switches off the beams of every moving laser of the level; the emitters coast to
// a halt.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class StopLaserButton : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;
    void Contact() override;
};

}  // namespace game
