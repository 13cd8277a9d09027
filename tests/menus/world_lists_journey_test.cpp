// The challenge list and the list of played levels, by touch on the real menu: a level started from
// either brings the player back to that list after leaving play mode, and the played list shows
// the latest level first.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/level_info_screen.hpp"
#include "game/online/online_level_screen.hpp"
#include "support/game_launch.hpp"

namespace menus_test {
namespace {

using Menu = game::LastMenuHandler::PrevMenu;

bool Shown(support::Harness& game, const char* screen) {
    engine::Object* o = game.Engine().Find(screen);
    return o != nullptr && o->ActiveInHierarchy();
}

// Chooses the row of the open list, plays its level and leaves it from the pause screen.
void PlayAndLeave(support::Harness& game, const char* row, Menu recorded) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress(row).empty(); }, 300, row))
        << game.CannotPress(row);
    ASSERT_TRUE(game.Press(row));
    auto* info = game.Engine().FindComponent<game::LevelInfoScreen>();
    ASSERT_TRUE(game.WaitUntil([&] { return info->IsActive(); }, 300, "the level's information"));
    EXPECT_EQ(game::LastMenuHandler::GetPrevMenu(), recorded);
    game.Frames(2);
    ASSERT_TRUE(game.Press("Play level"));
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    // The level's intro covers the bar for a moment.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress("PauseButton").empty(); }, 300, "the pause"));
    ASSERT_TRUE(game.Press("PauseButton"));
    game.Frames(3);
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Frames(5);
}

// Each launch starts at the front, as a new process does.
support::LaunchOptions FreshMenu() {
    game::LastMenuHandler::Forget();
    return support::Game();
}

TEST(WorldLists, ALevelStartedFromAListBringsThePlayerBackToThatList) {
    support::Harness game(FreshMenu());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return !game::LevelCloud::challengeMapNames.empty(); }, 600,
                               "the challenge list"));

    ASSERT_TRUE(game.Press("MenuButton"));
    game.Frames(2);
    ASSERT_TRUE(game.Press("ChallengesEntry"));
    game.Frames(5);
    game.Screenshot("challenges");
    PlayAndLeave(game, "First Hop", Menu::playChallengle);
    EXPECT_TRUE(Shown(game, "Challenge list")) << "the challenge list opens again";
    game.Screenshot("back at the challenges");
    ASSERT_TRUE(game.Press("Back"));
    game.Frames(2);

    // Leaving a level puts it in the played levels; the world screen opens them.
    ASSERT_TRUE(game.Press("WorldButton"));
    game.Frames(2);
    ASSERT_TRUE(game.Press("PlayedLevels"));
    game.Frames(5);
    auto* played = game.Engine().Find("Played list")->Get<game::OnlineLevelListScreen>();
    EXPECT_EQ(played->filtered, (std::vector<std::string>{"online_mapFirst Hop (by Bopvex)"}));
    game.Screenshot("played levels");
    PlayAndLeave(game, "First Hop", Menu::playHistory);
    EXPECT_TRUE(Shown(game, "Played list")) << "the played levels open again";
    EXPECT_TRUE(Shown(game, "World screen")) << "over the world screen, where Back leads";
    EXPECT_FALSE(Shown(game, "Challenge list"));
}

TEST(WorldLists, ThePlayedListShowsTheLatestFirstAndReopensAtItsPage) {
    support::Harness game(FreshMenu());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return game::BackendController::Instance().loaded; }, 600, "the player"));
    // First Hop was played first, so it is the last row: on the second page of 20.
    const std::string firstHop = "online_mapFirst Hop (by Bopvex)";
    auto& history = game::BackendController::PlayerInfo::Data().MapPlayHistoryIDs;
    history = {firstHop};
    for (int i = 1; i <= 24; ++i) history.push_back("online_mapGone " + std::to_string(i) + " (by Nobody)");
    ASSERT_TRUE(game.Press("WorldButton"));
    game.Frames(2);
    ASSERT_TRUE(game.Press("PlayedLevels"));
    game.Frames(5);
    auto* played = game.Engine().Find("Played list")->Get<game::OnlineLevelListScreen>();
    ASSERT_EQ(played->filtered.size(), 25u);
    EXPECT_EQ(played->filtered.front(), "online_mapGone 24 (by Nobody)");
    EXPECT_EQ(played->filtered.back(), firstHop);
    ASSERT_TRUE(game.Press("Next"));
    game.Frames(5);
    PlayAndLeave(game, "First Hop", Menu::playHistory);

    played = game.Engine().Find("Played list")->Get<game::OnlineLevelListScreen>();
    ASSERT_TRUE(played->IsActive());
    EXPECT_EQ(played->page, 1) << "the page the level was started from";
    EXPECT_EQ(played->filtered.front(), firstHop) << "the level just played comes first";
}

}  // namespace
}  // namespace menus_test
