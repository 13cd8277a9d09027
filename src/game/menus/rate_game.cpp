/*
 * Start settles at once whether the prompt stays on screen: a stored yes or a count still below
 * the limit deactivates the object. Both buttons end by hiding it too, but only Rate writes the
 * mark that stops later prompts.
 */
#include "game/menus/rate_game.hpp"

#include "engine/device/platform.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void RateGame::Start() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.GetInt(kRatedKey, 0) == 1) {
        GetObject().SetActive(false);
        return;
    }
    if (engine::ui::Button* b = yes.Get()) b->onClick.Subscribe(*this, [this] { Rate(); });
    if (engine::ui::Button* b = later.Get()) {
        b->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            GetObject().SetActive(false);
        });
    }
    const int count = prefs.GetInt(kCountKey, 20);
    if (count >= 31) {
        prefs.SetInt(kCountKey, 0);
    } else {
        prefs.SetInt(kCountKey, count + 1);
        GetObject().SetActive(false);
    }
}

void RateGame::Rate() {
    AudioManager::PlayClick();
    // The mark is stored before the address is looked at, so a yes ends the prompts even when no
    // page can be opened.
    engine::Preferences::Shared().SetInt(kRatedKey, 1);
    const std::string& store = AccountServices::Get().settings.storePageUrl;
    if (!store.empty() && engine::platform::IsOpenableUrl(store)) engine::platform::OpenUrl(store);
    GetObject().SetActive(false);
}

}  // namespace game
