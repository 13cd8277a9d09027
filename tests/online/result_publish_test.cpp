// The result screens publish the player's own level that the shared world does not list yet,
// by the same upload as the editor: played from the own-levels list, won or lost by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/online/level_cloud.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/fail_screen.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "support/game_launch.hpp"
#include "support/separate_process.hpp"

namespace {

using game::BackendController;
using game::LevelCloud;

// A run over a floor: one jump lands the robot on the finish. A time limit of 2 s loses it.
game::Level FloorLevel(const std::string& name, int timeLimit) {
    game::Level level(name, "");
    level.StructInfo.PlayerSpawnPoint = {2, 2, 0};
    level.StructInfo.FinishPosition = {12, 2, 0};
    level.StructInfo.TimeLimit = timeLimit;
    // Thirty blocks at height 1, from x 0 to 29, lie under both the spawn at x 2 and the finish at
    // x 12, so the robot has ground before and after its jump.
    for (int x = 0; x < 30; ++x) {
        game::Block floor;
        floor.BlockType = game::BlockType::constantBlock;
        floor.BlockLayer = game::BlockLayer::middleLayer;
        floor.BlockPosition = {x, 1, 0};
        level.StructInfo.BlockTiles.push_back(floor);
    }
    return level;
}

std::string OnlineId(const std::string& name) {
    // The id contains the display name of the signed-in player, so it can be built only after the
    // login. "Rooftop Dash" by a player called Ann gives "online_mapRooftop Dash (by Ann)".
    return "online_map" + name + " (by " + BackendController::PlayerInfo::DisplayName() + ")";
}

bool Listed(const std::string& id) {
    // Looks in the names this process holds now; it does not ask the cloud, so a level published
    // elsewhere shows only after a new read.
    const auto& names = LevelCloud::onlineMapNames();
    return std::find(names.begin(), names.end(), id) != names.end();
}

// Signed in, with the catalogue read, in the menu.
bool Ready(support::Harness& game) {
    // The wait starts only if the menu was reached. All three conditions are needed: the id uses
    // the display name, and without the catalogue a level could not be told from one already
    // shared.
    return support::ReachMenu(game) && game.WaitUntil(
                                           [] {
                                               return game::Login::States::IsFullAcc() &&
                                                      !BackendController::PlayerInfo::DisplayName().empty() &&
                                                      LevelCloud::catalogueRead;
                                           },
                                           900, "the login and the catalogue");
}

// From the menu's own-levels list through the information screen into play mode.
bool PlayOwnLevel(support::Harness& game) {
    // Needs a level saved beforehand, since it presses a row of the own-levels list; both tests
    // save one just before the call.
    game.Press("MenuButton");
    game.Frames(5);
    game.Press("OwnLevelsEntry");
    game.Frames(2);
    game.Press("LevelRow");
    if (!game.WaitForObject("Level info")) return false;
    game.Frames(2);
    // The information screen's own Play (the front screen has one too, under it).
    std::vector<engine::ui::Button*> buttons;
    // Only buttons inside the information screen are collected, and the one whose first label
    // reads "Play" is tapped at its centre. If none matches, nothing is tapped and the wait for
    // play mode below returns false.
    game.Engine().Find("Level info")->CollectInChildren(buttons);
    for (engine::ui::Button* b : buttons) {
        std::vector<engine::ui::Text*> labels;
        b->GetObject().CollectInChildren(labels);
        if (!labels.empty() && labels[0]->text == "Play") {
            game.Tap(b->GetObject().Get<engine::ui::RectTransform>()->ScreenRect().Center());
            break;
        }
    }
    if (!game.WaitForScene(game::scene_index::kPlaymode)) return false;
    game.Seconds(1.5);
    return true;
}

template <class ResultScreen>
bool ResultShown(support::Harness& game, int frames) {
    return game.WaitUntil(
        [] {
            // The screen is looked up again in each check, as it may not exist yet. Finding it is
            // not enough, because it can be present but hidden.
            auto* screen = engine::World().FindComponent<ResultScreen>();
            return screen && screen->GetObject().ActiveInHierarchy();
        },
        frames, "the result screen");
}

bool PublishOffered(support::Harness& game) {
    // A missing button and a hidden one both count as not offered, so a false result does not tell
    // which of the two it was.
    engine::Object* button = game.Engine().Find("Publish level");
    return button && button->ActiveInHierarchy();
}

// Plays the level twice in one launch. The first win offers publishing; after the upload the
// button must go, both on that same screen and on the result of the second run.
TEST(ResultPublish, AWonOwnLevelIsPublishedFromTheWinScreenOnceOnly) {
    support::RunInSeparateProcess(
        [] {
            support::Harness game(support::Game());
            ASSERT_TRUE(Ready(game));
            game::SaveManager::SaveLevel(FloorLevel("Rooftop Dash", 60));
            ASSERT_TRUE(PlayOwnLevel(game));

            // One jump: a tap behind and below the robot sends it forward onto the finish.
            auto* robot = game.Engine().FindComponent<game::PlayerController>();
            ASSERT_NE(robot, nullptr);
            // The tap is placed relative to where the robot stands now, so it does not depend on
            // the exact spawn: a robot at (2, 2) would get a tap at (1, 1).
            const engine::Vec2 feet = robot->GetTransform().Position();
            game.TapWorld({feet.x - 1.0f, feet.y - 1.0f});
            ASSERT_TRUE(ResultShown<game::WinScreen>(game, 600));
            game.Frames(5);
            ASSERT_TRUE(PublishOffered(game));
            game.Screenshot("win with publish");
            const std::string id = OnlineId("Rooftop Dash");
            // Shows that the id is absent before the upload, so finding it afterwards is the work
            // of the button.
            ASSERT_FALSE(Listed(id));

            ASSERT_TRUE(game.Press("Publish level"));
            ASSERT_TRUE(game.WaitForObject("Published", 600));
            game.Screenshot("published from the win");
            EXPECT_TRUE(Listed(id));
            // The name is expected in the list as soon as "Published" appears, but the scores
            // entry may follow later and is waited for.
            ASSERT_TRUE(game.WaitUntil([&] { return LevelCloud::Scores::ScoreCache(id) != nullptr; }, 600,
                                       "the level in the catalogue"));
            // Closes the message first, so that the next check looks at the result screen after
            // the player has returned to it.
            ASSERT_TRUE(game.Press("OK"));
            game.Frames(2);
            EXPECT_FALSE(PublishOffered(game)) << "published: a second tap would start its scores afresh";

            // Played again, the level is in the shared world: its result offers no publishing.
            game.Press("Retry");
            ASSERT_TRUE(game.WaitForScene(game::scene_index::kPlaymode));
            game.Seconds(1.5);
            // The earlier pointer belongs to the run before the retry, so the robot is looked up
            // again.
            robot = game.Engine().FindComponent<game::PlayerController>();
            ASSERT_NE(robot, nullptr);
            const engine::Vec2 again = robot->GetTransform().Position();
            game.TapWorld({again.x - 1.0f, again.y - 1.0f});
            ASSERT_TRUE(ResultShown<game::WinScreen>(game, 600));
            game.Frames(5);
            EXPECT_FALSE(PublishOffered(game));
        },
        240);
}

TEST(ResultPublish, ALostOwnLevelIsPublishedFromTheFailScreen) {
    support::RunInSeparateProcess(
        [] {
            support::Harness game(support::Game());
            ASSERT_TRUE(Ready(game));
            // Nothing taps the robot in this test, so it never reaches the finish and the limit of
            // 2 s ends the run.
            game::SaveManager::SaveLevel(FloorLevel("Short Fuse", 2));
            ASSERT_TRUE(PlayOwnLevel(game));
            ASSERT_TRUE(ResultShown<game::FailScreen>(game, 900));  // the time runs out
            game.Frames(5);
            ASSERT_TRUE(PublishOffered(game));
            game.Screenshot("fail with publish");

            ASSERT_TRUE(game.Press("Publish level"));
            ASSERT_TRUE(game.WaitForObject("Published", 600));
            const std::string id = OnlineId("Short Fuse");
            ASSERT_TRUE(game.WaitUntil([&] { return LevelCloud::Scores::ScoreCache(id) != nullptr; }, 600,
                                       "the level in the catalogue"));
            // Empty means that no answer has come. A missing document or an error stores "", which
            // also ends the wait and then fails the search for the name, instead of running into
            // the timeout.
            std::optional<std::string> text;
            // Asks the store for the level's own document. The catalogue entry above shows only
            // that the level is listed, not that its text was uploaded.
            LevelCloud::db()->Get(
                "maps", id,
                {LevelCloud::Owner(), [&](const std::optional<std::string>& d) { text = d.value_or(""); },
                 [&](const services::Error&) { text = ""; }});
            ASSERT_TRUE(game.WaitUntil([&] { return text.has_value(); }, 600, "the level's text"));
            EXPECT_NE(text->find("Short Fuse"), std::string::npos) << "the level's text is in the world";
        },
        240);
}

}  // namespace
