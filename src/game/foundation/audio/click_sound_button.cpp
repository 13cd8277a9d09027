/*
 * Subscribes an immediate click to the button on the same object; without a button it does
 * nothing.
 */
#include "game/foundation/audio/click_sound_button.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void ClickSoundButton::OnCreate() {
    if (auto* button = GetObject().Get<engine::ui::Button>())
        button->onClick.Subscribe(*this, [] { AudioManager::PlayClick(); });
}

}  // namespace game
