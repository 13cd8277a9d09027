// Story progress, the next-level button after a story win, and the endless run.
#include <gtest/gtest.h>

#include "cloud_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/story_mode_list.hpp"

namespace {

using game::StoryModeList;
using online_test::CloudWorld;

TEST(StoryCoins, GrowWithBothStreaks) {
    struct Case {
        int difficulty, streak, noSkips, coins;
    };
    for (const Case& c : {Case{1, 1, 1, 1}, Case{3, 10, 10, 113}, Case{4, 5, 5, 151}, Case{0, 9, 9, 0}}) {
        // RandomLevelCoins takes only the difficulty and reads both streaks from static fields, so
        // they are set before each call. Difficulty 0 pays nothing even with streaks of 9.
        StoryModeList::levelsRandomStreak = c.streak;
        StoryModeList::levelsRandomStreaNoSkips = c.noSkips;
        EXPECT_EQ(StoryModeList::RandomLevelCoins(c.difficulty), c.coins) << c.difficulty;
    }
    // Static fields outlive the test, so the streaks go back to zero for the tests that follow.
    StoryModeList::levelsRandomStreak = StoryModeList::levelsRandomStreaNoSkips = 0;
}

class Story : public ::testing::Test {
  protected:
    void SetUp() override {
        world.engine->RegisterScene(3, "Playmode", [this](engine::Engine&) {
            played.push_back(game::LevelBuilder::_LevelForBuild.MetaData.LevelName);
        });
        story = &world.engine->CreateObject("story").Add<StoryModeList>();
        game::OnlineHooks::levelNotLoaded = [this] { ++failures; };
        // Both the story list and the pool of random levels must have arrived, as the tests use
        // either. If this assertion fails, the test body is not run.
        ASSERT_TRUE(
            world.RunUntil([&] { return story->StoryListArrived() && !story->randomLevels.empty(); }));
        auto& object = world.engine->CreateObject("next");
        object.Add<engine::ui::RectTransform>();
        next = engine::Handle<engine::ui::Button>(&object.Add<engine::ui::Button>());
        game::LevelBuilder::SetLocalLevel();
    }
    // The failure hook captures this fixture, so it is removed before the fixture is destroyed.
    void TearDown() override { game::OnlineHooks::Reset(); }
    int MaxStory() { return engine::Preferences::Shared().GetInt("maxStory", 0); }
    void SetMaxStory(int v) { engine::Preferences::Shared().SetInt("maxStory", v); }
    bool Playing(const std::string& name) {
        // Both parts are needed: the level to build may be set before the scene has changed.
        return world.engine->SceneIndex() == 3 &&
               game::LevelBuilder::_LevelForBuild.MetaData.LevelName == name;
    }

    // Declared first and so destroyed last: its engine owns the objects that the pointer and the
    // handle below refer to.
    CloudWorld world;
    StoryModeList* story = nullptr;
    engine::Handle<engine::ui::Button> next;
    int failures = 0;
    /// The levels play mode was loaded with, in order.
    std::vector<std::string> played;
};

TEST_F(Story, WinningOpensTheNextLevelAndWiresTheNextButton) {
    EXPECT_EQ(StoryModeList::getLevelList(),
              (std::vector<std::string>{CloudWorld::kFirstHop, CloudWorld::kTwoSteps}));
    ASSERT_TRUE(StoryModeList::TryLoadNextLevel(CloudWorld::kFirstHop, next));
    EXPECT_EQ(MaxStory(), 1);
    // One Settle covers the calls issued so far; the second covers calls that their answers
    // started.
    world.Settle();
    world.Settle();
    next->onClick.Raise();
    ASSERT_TRUE(world.RunUntil([&] { return Playing("Two Steps"); }));
    EXPECT_TRUE(game::LevelBuilder::storyLevel);
    EXPECT_FALSE(game::LevelBuilder::infStoryLevel);

    // Winning the first level alone would set progress to 1, as above. With 2 stored, the same win
    // must leave it alone.
    SetMaxStory(2);
    StoryModeList::TryLoadNextLevel(CloudWorld::kFirstHop, next);
    EXPECT_EQ(MaxStory(), 2);  // progress never goes back
}

TEST_F(Story, AfterTheLastLevelTheEndlessRunGoesOnOnce) {
    // The story has two levels, so 5 lies past its end.
    SetMaxStory(5);
    StoryModeList::PlayNext();  // beyond the story: the endless run
    EXPECT_TRUE(story->loading);
    StoryModeList::RandomLevel();  // ignored while a run level loads
    // The ignored call must not count either: the run is still at its first level.
    EXPECT_EQ(story->currentRandomLevel, 1);
    ASSERT_TRUE(world.RunUntil([&] { return !story->loading && world.engine->SceneIndex() == 3; }));
    EXPECT_TRUE(game::LevelBuilder::infStoryLevel);
}

// A player who asks for another level while the first is still loading plays the one asked for
// last, however the answers cross.
TEST_F(Story, ASupersededRequestIsDropped) {
    services::ServiceFaults crossing;
    crossing.reorder = std::chrono::milliseconds(150);
    for (uint32_t seed : {1u, 2u, 3u}) {
        crossing.seed = seed;
        // The faults start only now, after SetUp has loaded its lists, and each seed gives the
        // answers another timing.
        world.client->SetFaults(crossing);
        played.clear();
        StoryModeList::LoadLevelStart(0);
        StoryModeList::LoadLevelStart(1);
        world.Settle();
        world.Settle();
        world.Frame();
        // The whole list is compared, so playing First Hop first and Two Steps after it would fail
        // too.
        EXPECT_EQ(played, (std::vector<std::string>{"Two Steps"})) << "seed " << seed;
    }
}

TEST_F(Story, AFailedFetchEndsTheWaitAndTellsThePlayer) {
    services::ServiceFaults down;
    down.always_fail = true;
    world.client->SetFaults(down);
    StoryModeList::RandomLevel();
    ASSERT_TRUE(world.RunUntil([&] { return failures == 1; }));
    // A flag left set here would block the endless run, because RandomLevel is ignored while a
    // level loads.
    EXPECT_FALSE(story->loading);
    // A story level takes another way in than the endless run, and its failure must reach the same
    // hook: the count goes from 1 to 2.
    StoryModeList::LoadLevelStart(0);
    EXPECT_TRUE(world.RunUntil([&] { return failures == 2; }));
}

}  // namespace
