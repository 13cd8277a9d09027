// The menu's buttons report themselves to analytics, each by its event's name.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/analytics.hpp"
#include "support/game_launch.hpp"

namespace menus_test {
namespace {

TEST(MenuEvents, EachMenuButtonSendsItsEvent) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    std::vector<std::string> sent;
    // Ad results come and go on their own; they are not the menu's.
    game::analytics::SetSink([&sent](std::string_view name) {
        if (!name.starts_with("Ads_")) sent.emplace_back(name);
    });

    struct Step {
        const char* press;
        std::vector<std::string> sent;
    };
    // Screens are closed by their own buttons, so that the next entry is uncovered.
    const std::vector<Step> steps = {
        {"HelpButton", {"MainMenu_Info"}},
        {"Back", {}},
        {"SettingsButton", {"MainMenu_Options"}},
        {"Back", {}},
        {"Play", {}},  // training is a screen of the menu, not an entry of its own
        {"Back", {}},
        {"Editor", {"MainMenu_Constructor"}},
        {"Back", {}},
        // The first opening hands over the free first skin and hat, each a purchase.
        {"SkinsButton", {"MainMenu_Shop", "SkinBought", "SkinBought"}},
        {"ShopBack", {}},
        {"MenuButton", {"MainMenu"}},
        {"StoryEntry", {"TraningLetsJump"}},
        {"Back", {}},
        {"MenuButton", {"MainMenu"}},
        {"OwnLevelsEntry", {"MainMenu_PlayYourLevels"}},
        {"Back", {}},
        {"ProfileButton", {"MainProfile"}},
        {"LaddersButton", {"MainMenu_Ladder"}},
        {"Tab Hard", {"LadderYellow"}},
        {"Tab X-lives", {"EndlessLadder"}},
        {"Tab Rich", {}},
        {"LaddersBack", {}},
        {"ProfileBack", {}},
        {"WorldButton", {"MainMenu_PlayTheWorld"}},
        {"Hard", {"YellowList"}},
    };
    for (const Step& step : steps) {
        sent.clear();
        ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress(step.press).empty(); }, 60, step.press))
            << game.CannotPress(step.press);
        ASSERT_TRUE(game.Press(step.press)) << step.press;
        game.Frames(15);
        EXPECT_EQ(sent, step.sent) << step.press;
    }
    game::analytics::SetSink(nullptr);
}

}  // namespace
}  // namespace menus_test
