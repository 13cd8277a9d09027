// The story list shows the won levels and the next one; the start screen's shares; the diagnostics.
#include <gtest/gtest.h>

#include "cloud_world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/online/level_cloud_diagnostics.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/online/story_screens.hpp"

namespace {

using game::StoryScreen;

// Each round shows one more row than maxStory, capped by the ten levels: 3 won gives 4 rows, 9
// gives 10, and 10 still gives 10 because no next level is left. Only that last round turns the
// random button on.
TEST(StoryScreens, ListsTheWonLevelsAndTheNextOne) {
    online_test::CloudWorld world({}, false);
    auto& story = world.engine->CreateObject("story").Add<game::StoryModeList>();
    for (int i = 0; i < 10; ++i)
        story.levelsName.push_back("online_mapLevel " + std::to_string(i) + " (by Bopvex)");
    auto& screenObject = world.engine->CreateObject("story screen");
    auto& screen = screenObject.Add<StoryScreen>();
    auto& randomObject = world.engine->CreateObject("random", &screenObject);
    randomObject.Add<engine::ui::RectTransform>();
    screen.playRandomButton = &randomObject.Add<engine::ui::Button>();
    screen.rowsParent = &screenObject;
    // Fills each row object as the screen makes it. The text pointer has to be set here, because
    // the last check reads the level's name through it.
    screen.rowTemplate = [](engine::Object& row) {
        auto& button = row.Add<game::StoryButton>();
        button.text = &row.Add<engine::ui::Text>();
    };
    world.Frame();

    struct Case {
        int maxStory;
        size_t rows;
        bool random;
    };
    for (const Case& c : {Case{3, 4, false}, Case{9, 10, false}, Case{10, 10, true}}) {
        engine::Preferences::Shared().SetInt("maxStory", c.maxStory);
        screen.Show();
        EXPECT_EQ(screen.buttons.size(), c.rows) << c.maxStory;
        EXPECT_EQ(randomObject.ActiveSelf(), c.random) << c.maxStory;
        screen.Hide();
    }
    // Read after the last Hide, so hiding keeps the rows. The first row is the first name in
    // levelsName, "online_mapLevel 0 (by Bopvex)", shown without its prefix and creator.
    EXPECT_EQ(screen.buttons.front()->GetInChildren<game::StoryButton>()->text->text, "Level 0");
}

// The two shares are written differently. 3 of 7 is 42.86 percent and is cut to 42%, not rounded
// up, while 1 of 8 keeps its decimal as 12.5% and 2 of 4 drops it as 50%. A total of 0 gives 0%
// instead of a division by zero.
TEST(StoryScreens, SharesOfCompletedLevelsAndOpenedSkins) {
    EXPECT_EQ(game::StoryModeStartScreen::CompletedText(3, 7), "42%");
    EXPECT_EQ(game::StoryModeStartScreen::CompletedText(3, 0), "0%");
    EXPECT_EQ(game::StoryModeStartScreen::SkinsText(1, 8), "12.5%");
    EXPECT_EQ(game::StoryModeStartScreen::SkinsText(2, 4), "50%");
    EXPECT_EQ(game::StoryButton::ShownName("online_mapFirst Hop (by Bopvex)"), "First Hop");
    // Without the creator part the name comes back whole, prefix included.
    EXPECT_EQ(game::StoryButton::ShownName("online_mapNo creator"), "online_mapNo creator");
}

TEST(CloudDiagnostics, TriesThatSendNothingShowAsAFailedRun) {
    online_test::CloudWorld world;
    ASSERT_TRUE(world.RunUntil([] { return !game::LevelCloud::onlineMapNames().empty(); }));
    auto& object = world.engine->CreateObject("diagnostics");
    // Inactive while its fields are filled in, so the component first becomes active with the key,
    // count and wait already set.
    object.SetActive(false);
    auto& diagnostic = object.Add<game::Test>();
    diagnostic.test = true;
    diagnostic.key = online_test::CloudWorld::kFirstHop;
    diagnostic.count = 2;
    diagnostic.waitTimeMS = 100;
    object.SetActive(true);
    ASSERT_TRUE(world.RunUntil([&] { return diagnostic.lastLine.rfind("fail", 0) == 0; }, 10));
    // The 100ms is waitTimeMS, and 0/2 sets the change in the cloud against the two tries asked
    // for.
    EXPECT_EQ(diagnostic.lastLine, "fail test (100ms)  end=0 old=0 delta=0/2");
    // Here 12 - 2 makes the full 10, and the line then carries the time but none of the counts.
    EXPECT_EQ(game::DiagnosticEndLine(500, 12, 2, 10), "end test (500ms) ");
}

}  // namespace
