#pragma once
// Remembers from which menu screen a level was started, so that the menu reopens that screen
// when the player comes back and play mode knows the level's game mode. The recorded value
// lives in a static that outlives the scenes; each menu scene's handler copies it when it is
// made. GetPrevMenu answers with the most recent handler's copy, also after its scene is gone:
// a value recorded from play mode reaches it only when the menu opens again.
#include <string_view>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class OnlineLevelListScreen;

class LastMenuHandler : public Singleton<LastMenuHandler> {
  public:
    enum class PrevMenu : int32_t {
        no = 0,
        playOffline = 1,
        playConstructor = 2,
        playHistory = 3,
        playOnline = 4,
        playChallengle = 5,
        playXLives = 6,
        playTraining = 7,
        playLevelOfDay = 8,
        playStory = 9,
        mainMenu = 10,
        playLevelOf7Day = 11,
    };

    /// One row of the reopen table: the screens shown for a recorded menu.
    struct MenuScreens {
        PrevMenu prevMenu = PrevMenu::no;
        std::vector<engine::Handle<engine::Object>> objects;
        bool hideStartStoryScreen = true;
    };

    static inline PrevMenu prevMenu1 = PrevMenu::no;
    /// The online list's page to restore; -1 when none was shown.
    static inline int32_t savedPage = -1;

    PrevMenu prevMenu = PrevMenu::no;
    std::vector<MenuScreens> menuScreens;
    engine::Handle<engine::Object> startStoryScreen;
    /// The online list screens whose page is restored.
    engine::Handle<OnlineLevelListScreen> onlineLevelsPanel, challengeLevelsPanel, historyLevelsPanel;

    static void SaveMenu(PrevMenu menu);
    static PrevMenu GetPrevMenu();
    /// Shows the screens of the first row that answers the recorded menu.
    static void Load();
    /// Forgets the recorded screen and page: a new account starts at the main menu.
    static void Forget();

    static std::string_view Name(PrevMenu menu);

  protected:
    void Initialize() override;

  private:
    /// The last handler's copy, kept when its scene goes.
    static inline PrevMenu lastHandlerMenu_ = PrevMenu::no;
};

}  // namespace game
