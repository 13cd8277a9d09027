#pragma once
// The main menu's controller (scene 2). When it starts it reopens the screen the player came
// from and wires the big buttons; it opens and closes the menu's screens, shows the loading
// screen before a level is entered and asks before the game is left: the back key shows the
// exit confirmation, once.
#include <string>

#include "engine/scene/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"
#include "game/foundation/singleton.hpp"
#include "game/menus/menu_button.hpp"

namespace game {

struct Level;

class MainMenuManager : public Singleton<MainMenuManager> {
  public:
    engine::Handle<MenuButton> _trainingButton;
    engine::Handle<Screen> trainScreen, exitFrame, _loadScreen;
    engine::Handle<engine::ui::Text> _loadText;

    /// The loading screen's text for the level held by the level hand-over.
    static std::string LoadText(const Level& level, bool forPlay);
    /// Shows the loading screen with the text for the held level, for play or for the editor.
    static void ShowLoadScreen(bool forPlay);

    // The menu's logging handlers: each only sends its event.
    /// The front's Menu tab, the way into the list of modes as the daily panel's menu button.
    static void LogMenuBtnClick();
    static void LogPlayYourLevelsBtnClick();
    static void LogConstructorBtnClick();
    static void LogWorldBtnClick();
    static void LogHelpBtnClick();
    static void LogSettingsBtnClick();
    static void LogLadderBtnClick();
    static void LogLadderConstructorBtnClick();
    static void LogLadderMainBtnClick();
    static void LogLadderEndlessBtnClick();
    static void LogLadderHardBtnClick();
    static void LogLadderExpertBtnClick();
    static void LogShareBtnClick();
    static void LogShopBtnClick();

    void OnTrainingButtonClickHandler();
    void OnBackTrainingClick();
    void CloseExitFrame();
    void Quit();

    void Start() override;
    void OnFrame() override;

  protected:
    void Initialize() override {}
};

}  // namespace game
