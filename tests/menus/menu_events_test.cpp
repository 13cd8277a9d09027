// The menu's buttons report themselves to analytics, each by its event's name; the menu's share opens the
// share sheet.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/account_services.hpp"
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
        {"ShareButton", {"MainMenu_ShareMain"}},
        {"CloseShare", {}},
        {"Play", {}},  // training is a screen of the menu, not an entry of its own
        {"Back", {}},
        {"Editor", {"MainMenu_Constructor"}},
        {"Back", {}},
        // The first opening hands over the free first skin and hat, each a purchase.
        {"SkinsButton", {"MainMenu_Shop", "SkinBought", "SkinBought"}},
        {"ShopBack", {}},
        {"MenuButton", {"MainMenu"}},
        {"StoryEntry", {"FirstMenu", "TraningLetsJump"}},
        {"StoryLevels", {"DaylyGameMenu"}},
        {"Back", {}},
        {"StorySkins", {"DaylyGameSkins"}},
        {"ShopBack", {}},
        {"StoryDaily", {"DaylyGameInGame"}},
        {"MenuButton", {"MainMenu"}},
        {"OwnLevelsEntry", {"MainMenu_PlayYourLevels"}},
        {"Back", {}},
        {"MenuButton", {"MainMenu"}},
        {"ChallengesEntry", {"TraningChallenge"}},
        {"First Hop", {"TraningChallengeInGame"}},
        {"Close info", {}},
        {"Back", {}},
        {"ProfileButton", {"MainProfile"}},
        {"CreatorTab", {"ConstructorProfile"}},
        {"PlayerTab", {"MainProfile"}},
        {"ProfileSkins", {"Profile_ProfileSkins"}},
        {"ShopBack", {}},
        {"LaddersButton", {"MainMenu_Ladder"}},
        {"Tab Hard", {"LadderYellow"}},
        {"Tab X-lives", {"EndlessLadder"}},
        {"Tab Rich", {}},
        {"LaddersBack", {}},
        {"ProfileBack", {}},
        {"ChallengeRow", {"DaylyGameInGame"}},
        {"Close info", {}},
        {"WorldButton", {"MainMenu_PlayTheWorld"}},
        {"Hard", {"YellowList"}},
        {"Back", {}},
        {"PlayedLevels", {}},
        {"Back", {}},
        // The daily challenge closes the world onto the front's card; its next level counts as
        // chosen from the world, once.
        {"WorldDaily", {"PTWDaylyGameMenu"}},
        {"ChallengeRow", {"DaylyGameInGame", "PTWDaylyGameInGame"}},
        {"Close info", {}},
        {"ChallengeRow", {"DaylyGameInGame"}},
        {"Close info", {}},
        {"WorldButton", {"MainMenu_PlayTheWorld"}},
        {"WorldXLives", {"PlayEndlessLevel"}},  // last: the run takes the player to play mode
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

TEST(MenuShare, TheSheetShowsWhatIsSharedAndClosingItEndsTheShare) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.Press("ShareButton"));
    ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress("CloseShare").empty(); }, 30, "the sheet"));
    std::vector<engine::ui::Text*> texts;
    game.Engine().Find("ShareSheet")->CollectInChildren(texts);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1]->text.rfind("See you in QOR", 0), 0u) << texts[1]->text;
    EXPECT_NE(texts[1]->text.find("share_screenshot.png"), std::string::npos) << "the picture is saved";
    game.Screenshot("share sheet");
    // Without a window system there is no clipboard, and the button says so.
    ASSERT_TRUE(game.Press("CopyShareText"));
    game.Frames(2);
    EXPECT_NE(game.FindUi("Cannot copy"), nullptr);
    ASSERT_TRUE(game.Press("CloseShare"));
    game.Frames(2);
    EXPECT_EQ(game.Engine().Find("ShareSheet"), nullptr);
    EXPECT_FALSE(game::AccountServices::Get().shareSheet->Current().has_value());
    EXPECT_TRUE(game.CannotPress("ShareButton").empty()) << "the menu takes touches again";
}

}  // namespace
}  // namespace menus_test
