// Two players on one real bopvex-server: the first publishes a level, the second finds it in the
// world by its name, wins it by touch, sets its records and likes it, and the first player's
// creator totals then count that play and that like. Each launch is a process of its own with
// a data folder of its own, as on two phones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_document.hpp"
#include "game/online/level_cloud.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "harness.hpp"
#include "support/game_launch.hpp"
#include "support/separate_process.hpp"

namespace {

namespace fs = std::filesystem;
using game::BackendController;
using game::LevelCloud;

// A short run over a floor: the robot lands on the finish with one jump.
constexpr const char* kLevelName = "Rooftop Dash";

game::Level PublishedLevel() {
    game::Level level(kLevelName, "");
    level.StructInfo.PlayerSpawnPoint = {2, 2, 0};
    level.StructInfo.FinishPosition = {12, 2, 0};
    level.StructInfo.TimeLimit = 60;
    for (int x = 0; x < 30; ++x) {
        game::Block floor;
        floor.BlockType = game::BlockType::constantBlock;
        floor.BlockLayer = game::BlockLayer::middleLayer;
        floor.BlockPosition = {x, 1, 0};
        level.StructInfo.BlockTiles.push_back(floor);
    }
    return level;
}

// A data folder whose settings name the server.
fs::path Phone(const fs::path& root, const std::string& name, const std::string& server) {
    fs::path folder = root / name;
    fs::create_directories(folder);
    std::ofstream(folder / "settings.txt") << "server = " << server << "\n";
    return folder;
}

bool SignedIn(support::Harness& game) {
    return game.WaitUntil(
        [] {
            return game::Login::States::IsFullAcc() && !BackendController::PlayerInfo::DisplayName().empty();
        },
        900, "the start-up login and its display name");
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SharedWorldJourney, APublishedLevelIsFoundPlayedRecordedAndLikedByAnother) {
    services::testing::TempDir root;
    services::testing::ServerProcess server(root.File("world.db"));
    const fs::path creatorPhone = Phone(root.path(), "creator", server.Url());
    const fs::path playerPhone = Phone(root.path(), "player", server.Url());
    const fs::path handOver = root.path() / "creator.txt";
    const fs::path playerHandOver = root.path() / "player.txt";

    // The creator publishes.
    support::RunInSeparateProcess([&] {
        support::Harness game(support::Game({.dataFolder = creatorPhone}));
        ASSERT_TRUE(support::ReachMenu(game));
        ASSERT_TRUE(SignedIn(game));
        ASSERT_TRUE(
            game.WaitUntil([] { return !LevelCloud::onlineMapNames().empty(); }, 600, "the catalogue"));
        game::LevelBuilder::_LevelForBuild = PublishedLevel();
        bool shared = false;
        LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
        ASSERT_TRUE(game.WaitUntil([&] { return shared; }, 600, "the upload"));
        const std::string id = "online_map" + std::string(kLevelName) + " (by " +
                               BackendController::PlayerInfo::DisplayName() + ")";
        ASSERT_TRUE(game.WaitUntil([&] { return LevelCloud::Scores::ScoreCache(id) != nullptr; }, 600,
                                   "the level in the catalogue"));
        game.Seconds(1);
        std::ofstream(handOver) << BackendController::PlayerInfo::DisplayName();
    });
    const std::string creator = ReadFile(handOver);
    ASSERT_FALSE(creator.empty());
    const std::string id = "online_map" + std::string(kLevelName) + " (by " + creator + ")";

    // Another player finds it by name, wins it by touch and likes it.
    support::RunInSeparateProcess(
        [&] {
            support::Harness game(support::Game({.dataFolder = playerPhone}));
            ASSERT_TRUE(support::ReachMenu(game));
            ASSERT_TRUE(SignedIn(game));
            ASSERT_NE(BackendController::PlayerInfo::DisplayName(), creator);
            ASSERT_TRUE(game.WaitUntil([&] { return LevelCloud::Scores::ScoreCache(id) != nullptr; }, 600,
                                       "the catalogue with the new level"));
            game.Press("WorldButton");
            game.Frames(5);
            game.Press("Newest");
            game.Frames(5);
            game.Press("Level name filter");
            game.Type("rooftop");
            game.Frames(5);
            game.Screenshot("found by name");
            ASSERT_TRUE(game.Press(kLevelName));
            ASSERT_TRUE(game.WaitForObject("Level info"));
            game.Screenshot("information");
            game.Press("Play level");
            ASSERT_TRUE(game.WaitForScene("Playmode"));
            EXPECT_TRUE(game::LevelBuilder::onlineLevel);
            game.Seconds(1.5);

            // One jump: a tap behind and below the robot sends it forward onto the finish.
            auto* robot = engine::World().FindComponent<game::PlayerController>();
            ASSERT_NE(robot, nullptr);
            const engine::Vec2 feet = robot->GetTransform().Position();
            game.TapWorld({feet.x - 1.0f, feet.y - 1.0f});
            ASSERT_TRUE(game.WaitUntil(
                [] {
                    auto* win = engine::World().FindComponent<game::WinScreen>();
                    return win && win->GetObject().ActiveInHierarchy();
                },
                600, "the win screen"));
            game.Frames(5);
            game.Screenshot("won");
            game.Press("Exit");
            ASSERT_TRUE(game.WaitForScene("Menu"));

            // Found again, by its creator this time: the information shows the new record, and the
            // like is sent when the screen closes.
            // The menu reopens the list the level was played from.
            game.Frames(30);
            game.Press("Creator filter");
            game.Type(creator.substr(0, 8));
            game.Frames(5);
            game.Press(kLevelName);
            ASSERT_TRUE(game.WaitForObject("Level info"));
            game.Frames(5);
            game.Screenshot("information after the win");
            game.Press("Like");
            game.Press("Close info");
            game.Seconds(2);
            std::ofstream(playerHandOver) << BackendController::PlayerInfo::DisplayName();
        },
        180);

    const std::string player = ReadFile(playerHandOver);
    ASSERT_FALSE(player.empty());

    // The cloud holds the play, the record with its owner and the vote; the creator's totals
    // count them.
    support::RunInSeparateProcess([&] {
        support::Harness game(support::Game({.dataFolder = creatorPhone}));
        ASSERT_TRUE(support::ReachMenu(game));
        ASSERT_TRUE(SignedIn(game));
        std::optional<std::string> doc;
        LevelCloud::db()->Get(
            "Scores", id,
            {LevelCloud::Owner(), [&](const std::optional<std::string>& d) { doc = d.value_or("{}"); },
             [&](const services::Error&) { doc = ""; }});
        ASSERT_TRUE(game.WaitUntil([&] { return doc.has_value(); }, 600, "the level's scores"));
        const game::Level scores =
            LevelCloud::ReadDocumentToMap(game::Level(), LevelCloud::ParseFlatDocument(*doc));
        EXPECT_EQ(scores.results.plays, 1);
        EXPECT_EQ(scores.results.wins, 1);
        EXPECT_GT(scores.results.TimeBestScore, 0.0f);
        EXPECT_EQ(scores.results.TimeBestScore_Owner, player);
        EXPECT_EQ(scores.results.JumpBestScore, 1);
        EXPECT_EQ(scores.rating.likes, 1);
        std::optional<std::pair<std::vector<game::Results>, game::Rating>> totals;
        LevelCloud::Creator::GetCreatedMapsRates(creator,
                                                 [&](std::vector<game::Results> r, game::Rating rating) {
                                                     totals = {{r, rating}};
                                                 });
        ASSERT_TRUE(game.WaitUntil([&] { return totals.has_value(); }, 600, "the creator's totals"));
        ASSERT_EQ(totals->first.size(), 1u);
        EXPECT_EQ(totals->first[0].plays, 1);
        EXPECT_EQ(totals->first[0].wins, 1);
        EXPECT_EQ(totals->second.likes, 1);
    });
}

}  // namespace
