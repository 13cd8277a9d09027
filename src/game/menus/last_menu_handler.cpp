/*
 * Remembers which menu the player came from and reopens its panels. SaveMenu writes the choice to
 * shared state and to the live handler, so it outlasts that handler and the next one takes it over
 * in Initialize. Load then looks the choice up in the live handler's table of screens.
 */
#include "game/menus/last_menu_handler.hpp"

#include <array>

#include "engine/scene/log.hpp"
#include "game/foundation/screen.hpp"
#include "game/online/online_level_screen.hpp"

namespace game {

namespace {
// The order must match the numeric values of PrevMenu, because Name uses them as indexes.
constexpr std::array<std::string_view, 12> kNames = {
    "no",         "playOffline",  "playConstructor", "playHistory", "playOnline", "playChallengle",
    "playXLives", "playTraining", "playLevelOfDay",  "playStory",   "mainMenu",   "playLevelOf7Day"};
}

std::string_view LastMenuHandler::Name(PrevMenu menu) {
    auto i = static_cast<size_t>(menu);
    return i < kNames.size() ? kNames[i] : "unknown";
}

void LastMenuHandler::Initialize() {
    prevMenu = prevMenu1;
    // Singleton also runs Initialize on a surplus second instance, so only the registered one may
    // update the shared value.
    if (_instance.Get() == this) lastHandlerMenu_ = prevMenu;
}

void LastMenuHandler::SaveMenu(PrevMenu menu) {
    engine::log::Info("last menu: {}", Name(menu));
    prevMenu1 = menu;
    // With no live handler only prevMenu1 changes, and GetPrevMenu goes on returning the last
    // handler's menu until a new handler starts.
    if (LastMenuHandler* handler = _instance.Get()) {
        handler->prevMenu = menu;
        lastHandlerMenu_ = menu;
    }
}

void LastMenuHandler::Forget() {
    SaveMenu(PrevMenu::no);
    savedPage = -1;
}

LastMenuHandler::PrevMenu LastMenuHandler::GetPrevMenu() {
    if (LastMenuHandler* handler = _instance.Get()) return handler->prevMenu;
    return lastHandlerMenu_;
}

void LastMenuHandler::Load() {
    LastMenuHandler* handler = _instance.Get();
    if (!handler) return;
    for (const MenuScreens& row : handler->menuScreens) {
        if (row.prevMenu != prevMenu1) continue;
        const engine::Handle<OnlineLevelListScreen>* list =
            prevMenu1 == PrevMenu::playOnline       ? &handler->onlineLevelsPanel
            : prevMenu1 == PrevMenu::playChallengle ? &handler->challengeLevelsPanel
            : prevMenu1 == PrevMenu::playHistory    ? &handler->historyLevelsPanel
                                                    : nullptr;
        // The page is set before the row's panels are shown, so their OnShow hooks run after it.
        if (list && list->Get()) (*list)->SetPageExternal(savedPage);
        // A panel opens as its own button opens it, so that it fills itself.
        for (const auto& object : row.objects) {
            engine::Object* o = object.Get();
            if (!o) continue;
            // SetActive alone would skip a panel's OnShow hook and leave its IsActive false, so it
            // is used only for objects that have no Screen.
            if (Screen* screen = o->Get<Screen>()) {
                screen->Show();
            } else {
                o->SetActive(true);
            }
        }
        if (row.hideStartStoryScreen) {
            if (engine::Object* story = handler->startStoryScreen.Get()) story->SetActive(false);
        }
        // Only the first row for the menu is applied; later rows with the same menu are ignored.
        return;
    }
}

}  // namespace game
