/*
 * Replaces the timed cycle with one that ends raised, leaving triggered set until
 * SetAllBlocks(false) clears it.
 */
#include "game/blocks/trap_block_red.hpp"

#include "game/foundation/audio/audio_manager.hpp"

namespace game {

engine::Routine TrapBlockRed::waitAndFire() {
    triggered = true;
    co_await engine::Wait::Seconds(delay);
    Set(true);
    AudioManager::PlaySound(colSound);
}

}  // namespace game
