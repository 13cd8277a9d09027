#pragma once
// A colour group: the buttons of one colour and the blocks they act on. Lists keep insertion
// order and may hold a block twice.
#include <vector>

#include "game/blocks/block_behaviour.hpp"

namespace game {

struct ButtonsAndBlocks {
    /// The buttons of the colour (blocks whose behaviour is a button).
    BlockList buttons;
    BlockList blocks;
};

}  // namespace game
