/*
 * A contact plays the sound, spawns the effect if one is set, and starts a routine that holds
 * _canContact false for half a second.
 */
#include "game/blocks/way_block_behaviour.hpp"

#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void WayBlockBehaviour::Contact() {
    if (!_canContact) return;
    AudioManager::PlaySound(_sound);
    if (effect) engine::World().Instantiate(effect, GetTransform().Position());
    StartRoutine(Co_ContactDelay());
}

engine::Routine WayBlockBehaviour::Co_ContactDelay() {
    _canContact = false;
    co_await engine::Wait::Seconds(0.5f);
    _canContact = true;
}

}  // namespace game
