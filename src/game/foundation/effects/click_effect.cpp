/*
 * Each press asks AudioManager for its deferred click, which a sound from Play cancels.
 */
#include "game/foundation/effects/click_effect.hpp"

#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void ClickEffect::Start() {
    if (engine::ui::Button* button = b.Get())
        button->onClick.Subscribe(*this, [] { AudioManager::PlayClickUnlessSounded(); });
}

}  // namespace game
