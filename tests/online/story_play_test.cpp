// The whole game on the in-process world: the last story level won goes on into the endless run,
// whose wins count streaks and coins and whose losses break the streak and offer a skip; every
// finished play of an online level is counted in the cloud, and the restarts of a level reach
// the backend when it is left. A like given on the win screen is sent when play mode ends.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/fail_screen.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "support/game_launch.hpp"

namespace {

using game::LevelBuilder;
using game::LevelCloud;
using game::StoryModeList;

template <class ScreenT>
bool Shown() {
    auto* screen = engine::World().FindComponent<ScreenT>();
    return screen && screen->GetObject().ActiveInHierarchy();
}

// Puts the robot over the finish (a win) or under the floor, over the boundary laser (a loss).
void Finish(support::Harness& game, bool win) {
    ASSERT_TRUE(game.WaitUntil(
        [] { return engine::World().FindComponent<game::PlayerController>() != nullptr; }, 120, "the robot"));
    game.Seconds(1);
    const auto& finish = LevelBuilder::_LevelForBuild.StructInfo.FinishPosition;
    auto* robot = engine::World().FindComponent<game::PlayerController>();
    robot->GetTransform().SetPosition(win ? engine::Vec2{finish.x, finish.y + 2.0f}
                                          : engine::Vec2{finish.x, -3.0f});
    if (win) {
        ASSERT_TRUE(game.WaitUntil(Shown<game::WinScreen>, 300, "the win screen"));
    } else {
        ASSERT_TRUE(game.WaitUntil(Shown<game::FailScreen>, 600, "the fail screen"));
    }
    game.Frames(5);
}

game::CatalogueEntry CloudScores(support::Harness& game, const std::string& id) {
    std::optional<std::string> doc;
    LevelCloud::db()->Get(
        "Scores", id,
        {LevelCloud::Owner(), [&](const std::optional<std::string>& d) { doc = d.value_or("{}"); },
         [&](const services::Error&) { doc = "{}"; }});
    EXPECT_TRUE(game.WaitUntil([&] { return doc.has_value(); }, 300, "the scores"));
    return LevelCloud::ParseFlatDocument(doc.value_or("{}"));
}

TEST(StoryPlay, TheLastStoryLevelGoesOnIntoTheEndlessRun) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return StoryModeList::getLevelList().size() >= 2; }, 600, "the story"));
    const int storyLength = static_cast<int>(StoryModeList::getLevelList().size());
    const std::string lastStory = StoryModeList::getLevelList().back();
    ASSERT_TRUE(game.WaitUntil([] { return game::BackendController::Instance().StatsLoaded(); }, 600,
                               "the player's statistics"));

    // The last story level.
    engine::Preferences::Shared().SetInt("maxStory", storyLength - 1);
    StoryModeList::PlayNext();
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    ASSERT_EQ(LevelBuilder::_LevelForBuild.MetaData.ID, lastStory);
    Finish(game, true);
    game.Screenshot("story won");
    EXPECT_EQ(engine::Preferences::Shared().GetInt("maxStory", 0), storyLength);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(std::string("story") + lastStory, 0), 1);
    EXPECT_EQ(game.CannotPress("Exit"), "") << "a story level can be left beside its next level";

    // Next: the endless run. Its first win starts both streaks and pays for the level's band.
    ASSERT_TRUE(game.Press("Next"));
    ASSERT_TRUE(game.WaitUntil([] { return LevelBuilder::infStoryLevel && !Shown<game::WinScreen>(); }, 300,
                               "an endless-run level"));
    const std::string runLevel = LevelBuilder::_LevelForBuild.MetaData.ID;
    Finish(game, true);
    EXPECT_EQ(StoryModeList::levelsRandomStreak, 1);
    EXPECT_EQ(StoryModeList::levelsRandomStreaNoSkips, 1);
    const int expectedCoins =
        StoryModeList::RandomLevelCoins(LevelBuilder::_LevelForBuild.results.GetDifficulty());
    EXPECT_EQ(StoryModeList::levelsRandomCoins, expectedCoins);
    game.Screenshot("endless won");
    ASSERT_TRUE(game.Press("Like"));  // sent when the screen goes with the scene

    // The next run level is lost twice, with a restart between: the loss breaks the streak at
    // once, Skip is offered, and leaving reports the restart to the backend.
    ASSERT_TRUE(game.Press("Next"));
    ASSERT_TRUE(game.WaitUntil([] { return !Shown<game::WinScreen>(); }, 300, "the next run level"));
    const std::string lostLevel = LevelBuilder::_LevelForBuild.MetaData.ID;
    Finish(game, false);
    EXPECT_EQ(StoryModeList::levelsRandomStreak, 0);
    EXPECT_EQ(StoryModeList::levelsRandomStreaNoSkips, 1);
    EXPECT_EQ(game.CannotPress("Skip"), "");
    game.Screenshot("endless lost");
    ASSERT_TRUE(game.Press("Retry"));
    ASSERT_TRUE(game.WaitUntil([] { return !Shown<game::FailScreen>(); }, 300, "the restart"));
    Finish(game, false);
    const int failsBefore = game::BackendController::PlayerInfo::Fails();
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_EQ(game::BackendController::PlayerInfo::Fails(), failsBefore + 1);

    // The cloud counted every finished play.
    game.Seconds(1);
    std::map<std::string, std::pair<int, int>> plays;  // wins, losses
    plays[lastStory].first += 1;
    plays[runLevel].first += 1;
    plays[lostLevel].second += 2;
    for (const auto& [id, count] : plays) {
        const game::Level level = LevelCloud::ReadDocumentToMap(game::Level(), CloudScores(game, id));
        EXPECT_EQ(level.results.wins, count.first) << id;
        EXPECT_EQ(level.results.fails, count.second) << id;
        EXPECT_EQ(level.results.plays, count.first + count.second) << id;
    }
    EXPECT_EQ(LevelCloud::ReadDocumentToMap(game::Level(), CloudScores(game, runLevel)).rating.likes, 1);
}

}  // namespace
