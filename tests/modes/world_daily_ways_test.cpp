// The world screen's ways to the daily modes, by touch: the level of the day opens its information
// as its row on the daily card does, and both ways show only while the card offers them.
#include <filesystem>
#include <string>
#include <vector>

#include "daily_journey.hpp"
#include "daily_world.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/analytics.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "support/temp_dir.hpp"

namespace modes_test {
namespace {

TEST(WorldDailyWays, TheLevelOfTheDayOpensFromTheWorldScreen) {
    support::TempDir folder;
    support::LaunchOptions options = support::Game({.dataFolder = folder.path()});
    WriteDailyWorld(folder.path());
    support::Harness game(options);
    SetDate(0);
    ASSERT_TRUE(OpenMenu(game));
    ASSERT_TRUE(game.WaitForObject("LevelOfDayRow"));
    std::vector<std::string> sent;
    game::analytics::SetSink([&sent](std::string_view name) {
        if (!name.starts_with("Ads_")) sent.emplace_back(name);
    });

    ASSERT_TRUE(game.Press("WorldButton"));
    game.Frames(2);
    game.Screenshot("world with the daily ways");
    sent.clear();
    ASSERT_TRUE(game.Press("WorldLevelOfDay"));
    auto* info = game.Engine().FindComponent<game::LevelInfoScreen>();
    ASSERT_TRUE(game.WaitUntil([&] { return info->IsActive(); }, 300, "the level's information"));
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, kHardLevel);
    EXPECT_EQ(sent, std::vector<std::string>{"PlayTheWorld_LevelOfTheDay"});
    EXPECT_EQ(game::LastMenuHandler::GetPrevMenu(), game::LastMenuHandler::PrevMenu::playLevelOfDay)
        << "it is played as the level of the day, with its reward";
    game::analytics::SetSink(nullptr);
}

TEST(WorldDailyWays, AGuestSeesNoDailyWays) {
    // Without the backend the player goes on as a guest.
    support::Harness game(support::Game({.faults = {.always_fail = true}}));
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_FALSE(game::Login::States::IsFullAcc());
    ASSERT_TRUE(game.Press("WorldButton"));
    game.Frames(2);
    EXPECT_EQ(game.FindUi("WorldDaily"), nullptr);
    EXPECT_EQ(game.FindUi("WorldLevelOfDay"), nullptr);
    EXPECT_EQ(game.CannotPress("WorldXLives"), "");
    game.Screenshot("a guest's world");
}

}  // namespace
}  // namespace modes_test
