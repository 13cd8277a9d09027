/*
 * Follows a level from being chosen or created, through the static fields of LevelBuilder, into
 * the scene that plays or edits it, and checks the analytics events sent along the way. The level
 * and its mode flags are set first, then a scene switch is asked for, and the new scene index is
 * read after the next frame. Because that state is static and outlives each engine, the fixture
 * resets it before every test that uses it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Has no behaviour of its own and only gives a subscription an owner.
struct Listener : engine::Component {};

class LevelHandOver : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scenes are empty, so a switch can be followed by its index without any scene content
        // running.
        for (int index : {scene_index::kMenu, scene_index::kPlaymode, scene_index::kEditor}) {
            world.RegisterScene(index, "scene" + std::to_string(index), [](engine::Engine&) {});
        }
        // -1 matches no registered index, so the first switch of a test counts as a change
        // whichever scene it goes to.
        AppManager::prevScene = -1;
        AppManager::needReloadBackground = true;
        LevelBuilder::SetLocalLevel();
        LevelBuilder::buildedLevel = false;
        LevelBuilder::ClearOnLevelBuildComplete();
    }
    void Frame() { world.RunFrame(engine::Time::kStep); }

    engine::Engine world;
};

TEST_F(LevelHandOver, PlayLevelKeepsTheOnlineFlagOnlyForPlayMode) {
    struct Case {
        bool online;
        int scene;
        bool expected;
    } cases[] = {{true, scene_index::kPlaymode, true},
                 {true, scene_index::kEditor, false},
                 {false, scene_index::kPlaymode, false}};
    for (const Case& c : cases) {
        // Both flags are raised beforehand to show what PlayLevel does to them: training is
        // cleared, story is left as it was.
        LevelBuilder::trainingLevel = true;
        LevelBuilder::storyLevel = true;
        Level level("Hill", "Ana");
        LevelBuilder::PlayLevel(level, c.online, c.scene);
        // The switch has taken place once this frame has run, so the scene index is not read
        // before it.
        Frame();
        EXPECT_EQ(LevelBuilder::onlineLevel, c.expected) << c.scene;
        EXPECT_FALSE(LevelBuilder::trainingLevel);
        EXPECT_TRUE(LevelBuilder::storyLevel);  // only a mode setter clears it
        EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.LevelName, "Hill");
        EXPECT_EQ(world.SceneIndex(), c.scene);
    }
}

// The setters run one after another with no reset between them, so each must also clear what the
// last one left. SetStoryLevel's argument goes to infStoryLevel, and both of its forms count as
// online.
TEST_F(LevelHandOver, ModeSettersSetAllFourFlags) {
    using Flags = std::vector<bool>;
    auto flags = [] {
        return Flags{LevelBuilder::onlineLevel, LevelBuilder::trainingLevel, LevelBuilder::storyLevel,
                     LevelBuilder::infStoryLevel};
    };
    LevelBuilder::SetStoryLevel(true);
    EXPECT_EQ(flags(), (Flags{true, false, true, true}));
    LevelBuilder::SetOnlineLevel();
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
    LevelBuilder::SetTrainingLevel();
    EXPECT_EQ(flags(), (Flags{false, true, false, false}));
    LevelBuilder::SetStoryLevel(false);
    EXPECT_EQ(flags(), (Flags{true, false, true, false}));
    LevelBuilder::SetLocalLevel();
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
}

TEST_F(LevelHandOver, SceneSwitchNotesAChangedIndexAndUnpauses) {
    struct Step {
        int scene;
        bool reload;
    } steps[] = {{scene_index::kMenu, true},
                 {scene_index::kPlaymode, true},
                 {scene_index::kPlaymode, false},
                 {scene_index::kMenu, true}};
    // Asking for play mode twice in a row gives no background reload the second time, and leaving
    // for the menu asks for one again.
    for (const Step& step : steps) {
        world.GetTime().timeScale = 0.0f;
        AppManager::LoadScene(step.scene);
        // Checked before the frame runs: the time scale, the reload flag and prevScene all change
        // inside LoadScene itself, and only the scene index waits.
        EXPECT_EQ(world.GetTime().timeScale, 1.0f);
        EXPECT_EQ(AppManager::needReloadBackground, step.reload) << step.scene;
        EXPECT_EQ(AppManager::prevScene, step.scene);
        Frame();
        EXPECT_EQ(world.SceneIndex(), step.scene);
    }
}

TEST_F(LevelHandOver, BuildCompleteRunsInOrderAndNoSubscriberOutlivesASwitch) {
    std::vector<int> calls;
    auto& kept = world.CreateObject("kept").Add<Listener>();
    // The owner is kept across the switch, so its subscription must end through the switch and not
    // through the owner's death. The subscriber without an owner has to go as well.
    world.Keep(kept.GetObject());
    LevelBuilder::_OnLevelBuildComplete.Subscribe(kept, [&] { calls.push_back(1); });
    LevelBuilder::_OnLevelBuildComplete.SubscribeForever([&] { calls.push_back(2); });
    LevelBuilder::OnLevelBuildComplete();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(LevelBuilder::buildedLevel);

    AppManager::LoadScene(scene_index::kPlaymode);
    Frame();
    // The earlier 1 and 2 are dropped, and buildedLevel is lowered, so the checks below see only
    // the second completion.
    calls.clear();
    LevelBuilder::buildedLevel = false;
    LevelBuilder::OnLevelBuildComplete();  // nobody left; still marks the level built
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(LevelBuilder::buildedLevel);
}

TEST_F(LevelHandOver, NewLevelIsSavedAndBecomesCurrentAndOwnLevelsPlayByName) {
    // The process id in the folder name keeps test runs at the same time apart, and the removal
    // clears leftovers from an earlier run with the same id.
    fs::path root = fs::temp_directory_path() / ("bopvex_builder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Must come before CreateNewLevel, which writes the level file under the data folder.
    engine::paths::SetDataFolder(root);
    LevelBuilder::SetTrainingLevel();
    LevelBuilder::CreateNewLevel("Fresh", "");
    EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.LevelName, "Fresh");
    EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.CreatorName, "Nemo") << "no display name yet";
    EXPECT_TRUE(LevelBuilder::trainingLevel);  // mode flags untouched
    EXPECT_EQ(SaveManager::GetLevelsInFolder(), std::vector<std::string>{"Fresh"});

    // Blanks the current level, so the name found after PlayLevel can only have come from the
    // saved file.
    LevelBuilder::_LevelForBuild = Level();
    // The online flag is passed as true and still ends up false, because the target is the editor.
    LevelBuilder::PlayLevel("Fresh", true, scene_index::kEditor);
    Frame();
    EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.LevelName, "Fresh");
    EXPECT_FALSE(LevelBuilder::onlineLevel);
    EXPECT_EQ(world.SceneIndex(), scene_index::kEditor);
    EXPECT_THROW(LevelBuilder::PlayLevel("Missing", false, scene_index::kEditor), LevelFileError);
    fs::remove_all(root);
}

// The spawn point has three coordinates and the marker's position two: x and y are taken over and
// z is dropped.
TEST_F(LevelHandOver, PlayerMarkerStandsAtTheSpawnPoint) {
    auto& builder = world.CreateObject("builder").Add<LevelBuilder>();
    builder.playerTile = [](engine::Object& o) { o.name = "marker"; };
    LevelBuilder::_LevelForBuild.StructInfo.PlayerSpawnPoint = {4.0f, 7.0f, 0.0f};
    engine::Object& marker = builder.InstantiatePlayerTile();
    EXPECT_EQ(marker.GetTransform().Position(), engine::Vec2(4.0f, 7.0f));
}

TEST(Analytics, EventsGoToTheSinkByTheirText) {
    std::vector<std::string> sent;
    analytics::LogEvent(IngameEvent::GameWin);  // no sink: dropped
    // The sink receives a view, and emplace_back builds a string from it, so the list does not
    // depend on how long the viewed text lives.
    analytics::SetSink([&](std::string_view name) { sent.emplace_back(name); });
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_YellowList);
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld_YellowList_YellowListInGame);
    analytics::LogEvent(IngameEvent::Notifications_Request_Approved);
    analytics::LogEvent(IngameEvent::Notifications_Request_Canceled);
    analytics::LogEvent(IngameEvent::AutoAnonymousLogin);
    // The sink holds a reference to the local list and would outlive it, so it is removed before
    // the test returns.
    analytics::SetSink(nullptr);
    // Six events are logged and five arrive, as the first had no sink. The text sent is not always
    // the constant's name: Notifications_Request_Approved arrives as "Notifications_Yes".
    EXPECT_EQ(sent, (std::vector<std::string>{"YellowList", "YellowListInGame", "Notifications_Yes",
                                              "Notifications_No", "AnonymousLogin"}));
}

TEST(Analytics, EveryEventNameIsDistinct) {
    // A set keeps equal names once, so a duplicate would make it smaller than the list.
    std::set<std::string_view> names(IngameEvent::All.begin(), IngameEvent::All.end());
    EXPECT_EQ(names.size(), IngameEvent::All.size());
    EXPECT_EQ(IngameEvent::All.front(), "AutoGoogleReg");
    EXPECT_EQ(IngameEvent::All.back(), "Notifications_No");
}

}  // namespace
