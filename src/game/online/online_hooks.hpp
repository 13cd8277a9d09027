#pragma once
// Where the online screens and story mode meet the menu and play mode. The menu scene sets these
// when it is built; until then they do nothing, so the rules run on their own in tests.
#include <functional>
#include <string>

namespace game {

struct OnlineHooks {
    /// The menus a level is started from (the values of the menu memory).
    enum Menu : int {
        playHistory = 3,
        playOnline = 4,
        playChallengle = 5,
        playLevelOfDay = 8,
        playStory = 9,
        playLevelOf7Day = 11,
    };
    static inline std::function<void(int menu)> saveMenu = [](int) {};
    /// The page of the list a level was started from, restored when the menu opens again.
    static inline std::function<void(int page)> savePage = [](int) {};
    static inline std::function<void()> showLevelInfo = [] {};
    /// The menu's load screen, for play (true) or the editor (false).
    static inline std::function<void(bool forPlay)> showLoadScreen = [](bool) {};
    static inline std::function<void(bool on)> loadingEffect = [](bool) {};
    /// Asks before deleting the player's own level of that name; `deleted` runs once it is gone.
    static inline std::function<void(const std::string& name, std::function<void()> deleted)> confirmDelete =
        [](const std::string&, const std::function<void()>&) {};
    /// Tells the player that an online level could not be fetched.
    static inline std::function<void()> levelNotLoaded = [] {};
    /// Resets the kept level background before a story or run level.
    static inline std::function<void()> resetBackground = [] {};

    static void Reset() {
        saveMenu = [](int) {};
        savePage = [](int) {};
        showLevelInfo = [] {};
        showLoadScreen = [](bool) {};
        loadingEffect = [](bool) {};
        confirmDelete = [](const std::string&, const std::function<void()>&) {};
        levelNotLoaded = [] {};
        resetBackground = [] {};
    }
};

}  // namespace game
