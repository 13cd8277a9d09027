/*
 * On contact, walks the level's moving lasers and calls Change(true) on each whose handle still
 * resolves.
 */
#include "game/blocks/stop_laser_button.hpp"

#include "game/playmode/playmode_manager.hpp"

namespace game {

void StopLaserButton::Contact() {
    for (const auto& laser : PlaymodeManager::_Laser.blocks) {
        if (BlockBehaviour* b = laser.Get()) b->Change(true);
    }
}

}  // namespace game
