#pragma once
// A red spike trap rises delay seconds after a touch and stays up. Every red trap rises when an
// invincibility starts and falls, armed again, when it ends.
#include "game/blocks/trap_block_black.hpp"

namespace game {

class TrapBlockRed : public TrapBlockBlack {
  public:
    engine::Routine waitAndFire() override;
};

}  // namespace game
