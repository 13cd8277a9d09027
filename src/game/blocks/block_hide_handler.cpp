/*
 * Records that the sprite is in view, then calls the listener if one is set.
 */
#include "game/blocks/block_hide_handler.hpp"

namespace game {

void BlockHideHandler::OnBecameVisible() {
    visible = true;
    if (onBecameVisible) onBecameVisible();
}

}  // namespace game
