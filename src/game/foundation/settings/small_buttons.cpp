/*
 * Gives single-purpose buttons their click actions: Start subscribes one action and does nothing
 * when the button handle is empty. Target panels are looked up at the click, so one that is gone
 * by then is skipped.
 */
#include "game/foundation/settings/small_buttons.hpp"

#include "engine/device/platform.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void AppExitButton::Start() {
    if (engine::ui::Button* b = button.Get())
        b->onClick.Subscribe(*this, [] { engine::platform::Quit(engine::World()); });
}

void ExitButton::PlaySoundEffect() {
    AudioManager::OnExitButton();
}

void ExitButton::Start() {
    if (engine::ui::Button* b = button.Get()) {
        // The lambda reads playAudio and screenToHide through this, so changes made after Start
        // still count.
        b->onClick.Subscribe(*this, [this] {
            if (playAudio) PlaySoundEffect();
            if (Screen* screen = screenToHide.Get()) screen->Hide();
        });
    }
}

void OpenURLButton::Start() {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    // An address the build does not set is no button at all.
    if (!engine::platform::IsOpenableUrl(url)) {
        // Set url before Start, because the check runs only there and a hidden button is not shown
        // again here.
        b->GetObject().SetActive(false);
        return;
    }
    b->onClick.Subscribe(*this, [this] { engine::platform::OpenUrl(url); });
}

void ScreenOpenButton::Start() {
    if (engine::ui::Button* b = button.Get()) {
        b->onClick.Subscribe(*this, [this] {
            if (Screen* screen = screenToShow.Get()) screen->Show();
        });
    }
}

}  // namespace game
