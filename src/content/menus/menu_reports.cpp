// The menu's buttons that report themselves to analytics: one table of button names and the
// handlers that send their events, bound once the whole scene stands. The builders name their
// buttons; the menu's events test presses each of them.
#include <string_view>

#include "content/menus/menu_screens.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "game/accounts/profile_screen.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/train_screen.hpp"

namespace content::menus {

namespace {

using Menu = game::MainMenuManager;

struct Report {
    std::string_view button;
    void (*send)();
};

constexpr Report kReports[] = {
    {"SettingsButton", &Menu::LogSettingsBtnClick},
    {"HelpButton", &Menu::LogHelpBtnClick},
    {"ShareButton", &Menu::LogShareBtnClick},
    {"SkinsButton", &Menu::LogShopBtnClick},
    {"WorldButton", &Menu::LogWorldBtnClick},
    {"Editor", &Menu::LogConstructorBtnClick},
    {"MenuButton", &Menu::LogMenuBtnClick},
    {"StoryEntry", &game::TrainingsScreen::LogPlayStoryBtnClick},
    {"ChallengesEntry", &game::TrainingsScreen::LogPlayChallengeBtnClick},
    {"OwnLevelsEntry", &Menu::LogPlayYourLevelsBtnClick},
    {"ProfileButton", &game::PlayerInfoScreen::LogPlayerProfileBtnClick},
    {"PlayerTab", &game::PlayerInfoScreen::LogPlayerProfileBtnClick},
    {"CreatorTab", &game::PlayerInfoScreen::LogCreatorProfileBtnClick},
    {"ProfileSkins", &game::PlayerInfoScreen::LogProfileSkinsBtnClick},
    {"LaddersButton", &Menu::LogLadderBtnClick},
    {"Tab Level", &Menu::LogLadderMainBtnClick},
    {"Tab Hard", &Menu::LogLadderHardBtnClick},
    {"Tab Expert", &Menu::LogLadderExpertBtnClick},
    {"Tab Builder", &Menu::LogLadderConstructorBtnClick},
    {"Tab X-lives", &Menu::LogLadderEndlessBtnClick},
};

}  // namespace

void BindMenuReports(engine::Engine& engine) {
    for (engine::ui::Button* button : engine.FindComponents<engine::ui::Button>()) {
        for (const Report& report : kReports) {
            if (button->GetObject().name != report.button) continue;
            button->onClick.Subscribe(*button, [send = report.send] { send(); });
        }
    }
}

}  // namespace content::menus
