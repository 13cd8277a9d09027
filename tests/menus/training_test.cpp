// The training list, its screen and the shipped training levels.
#include <set>

#include "content/menus/training_levels.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/level_document.hpp"
#include "game/menus/train_screen.hpp"
#include "game/menus/training_list.hpp"
#include "menu_world.hpp"

namespace menus_test {
namespace {

using game::Level;
using game::TrainingList;

// Turns a named, otherwise default level into document text with the game's own writer, so the
// lists in these tests hold data that `TrainingList` can read back by name. The tests then follow
// a level from such a list to the next one, through the screen's rows, and into the static
// handover that play mode starts from.
std::string Document(const std::string& name) {
    return game::level_document::Write(Level(name, "coach"));
}

class TrainingTest : public MenuWorld {
  protected:
    // Name and document are pushed together because the two lists are matched by index. Most
    // callers drop the result: the static lookups of `TrainingList` find the list by themselves.
    TrainingList& MakeList(std::vector<std::string> names) {
        auto& list = engine.CreateObject("training").Add<TrainingList>();
        for (const auto& name : names) {
            list.levelsName.push_back(name);
            list.levelsData.push_back(Document(name));
        }
        return list;
    }
};

TEST_F(TrainingTest, NextLevelFollowsThePlayOrderAndEndsAtTheLast) {
    MakeList({"A", "B", "C"});
    struct Case {
        std::string name;
        bool found;
        std::string next;
        int index;
    };
    // With A, B, C at 0, 1, 2: A leads to B at index 1, the last level C has no next and reports
    // its own index 2, and the unknown Z reports -1.
    const Case cases[] = {
        {"A", true, "B", 1}, {"B", true, "C", 2}, {"C", false, "", 2}, {"Z", false, "", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftover values on purpose: when no next level is found, both outputs must still be
        // overwritten, the level with one without a name.
        Level level = Level("stale", "x");
        int index = 99;
        EXPECT_EQ(TrainingList::TryLoadNextLevel(c.name, level, index), c.found);
        EXPECT_EQ(level.MetaData.LevelName, c.next);
        EXPECT_EQ(index, c.index);
    }
    int index = 0;
    EXPECT_EQ(TrainingList::LoadLevel("B", index).MetaData.LevelName, "B");
    EXPECT_EQ(index, 1);
    // An unknown name gives a level with an empty name and index -1, not an exception.
    EXPECT_EQ(TrainingList::LoadLevel("Z", index).MetaData.LevelName, "");
    EXPECT_EQ(index, -1);
}

TEST_F(TrainingTest, TheListOutlivesTheMenuAndALaterCopyGivesWay) {
    // Each load of this scene makes another list, which is what sets up the duplicate later on.
    engine.RegisterScene(2, "Menu", [this](engine::Engine&) { MakeList({"later"}); });
    engine.RegisterScene(3, "Playmode", [](engine::Engine&) {});
    engine.LoadScene(2);
    Frames();
    engine.LoadScene(3);
    Frames();
    // The play scene creates nothing, so this list can only be the one that came over from the
    // menu.
    EXPECT_EQ(TrainingList::getLevelList(), std::vector<std::string>{"later"});
    engine.LoadScene(2);
    Frames(2);
    // The second visit made a second list; two frames later a single one may remain.
    EXPECT_EQ(engine.FindComponents<TrainingList>().size(), 1u);
}

TEST_F(TrainingTest, ShippedLevelsReadAndCanBeFinished) {
    auto& list = engine.CreateObject("training").Add<TrainingList>();
    content::FillTrainingList(list);
    // The order counts as well as the names, since the next level is found by position.
    ASSERT_EQ(list.levelsName,
              (std::vector<std::string>{"First Jump", "Slide Under", "Mind the Gap", "Wall Jump", "Flip",
                                        "Bounce", "Bunny Hop", "Dash", "Propeller", "Collect the Stars"}));
    for (const std::string& name : list.levelsName) {
        SCOPED_TRACE(name);
        int index = -1;
        const Level level = TrainingList::LoadLevel(name, index);
        const auto& info = level.StructInfo;
        std::set<std::pair<int, int>> solid;
        for (const auto& b : info.BlockTiles) solid.insert({b.BlockPosition.x, b.BlockPosition.y});
        // A point stands free when its own cell is empty and the one below is solid: (3.5, 2)
        // needs (3, 2) empty and (3, 1) filled. The casts drop the fraction.
        auto standsFree = [&](game::Vector3 p) {
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            return !solid.count({x, y}) && solid.count({x, y - 1});
        };
        EXPECT_TRUE(standsFree(info.PlayerSpawnPoint)) << "the robot starts on the ground";
        EXPECT_TRUE(standsFree(info.FinishPosition)) << "the finish stands on the ground";
        EXPECT_GT(info.TimeLimit, 0) << "the countdown is always in force: below 0 it kills at once";
        EXPECT_EQ(level.results.JumpBestScore, 99999);
    }
}

TEST_F(TrainingTest, RowsAreRebuiltOnEachShowingAndMarkTheWonLevels) {
    MakeList({"A", "B", "C"});
    engine::Preferences::Shared().SetInt(TrainingList::CompletedKey("B"), 1);
    engine::Object& screenObject = engine.CreateObject("screen");
    // Inactive while its layout, row height and template are set, so that `Show` is what first
    // brings it up.
    screenObject.SetActive(false);
    auto& screen = screenObject.Add<game::TrainScreen>();
    engine::Object& rows = engine.CreateObject("rows", &screenObject);
    screen.layout = rows.Add<engine::ui::LayoutGroup>();
    rows.Add<engine::ui::RectTransform>();
    screen.buttonHeight = 100;
    // Stands in for the menu's row design and fills in the two parts the test relies on, the mark
    // for a won level and the button.
    screen.buttonTemplate = [](engine::Object& row) {
        auto& train = row.Add<game::TrainButton>();
        train.completedText = engine::World().CreateObject("done", &row);
        train.levelButton = row.Add<engine::ui::Button>();
    };
    // The second round is the real check: rows left from the first would make six children instead
    // of three.
    for (int showing = 0; showing < 2; ++showing) {
        screen.Show();
        Frames();
        ASSERT_EQ(screen.buttons.size(), 3u);
        std::vector<bool> done;
        for (auto& row : screen.buttons) done.push_back(row->completedText->ActiveSelf());
        EXPECT_EQ(done, (std::vector<bool>{false, true, false}));
        EXPECT_EQ(rows.Children().size(), 3u) << "the previous showing's rows are gone";
        // Three rows of height 100 make the container 300 high.
        EXPECT_FLOAT_EQ(rows.Get<engine::ui::RectTransform>()->size.y, 300.0f);
        screen.Hide();
        Frames();
    }
}

TEST_F(TrainingTest, ChoosingARowHandsTheLevelOverAndStartsPlay) {
    // An empty scene, so the handed-over level stays as `StartLevel` left it.
    engine.RegisterScene(3, "Playmode", [](engine::Engine&) {});
    MakeList({"A", "B"});
    game::TrainScreen::StartLevel("B");
    EXPECT_EQ(game::LastMenuHandler::prevMenu1, game::LastMenuHandler::PrevMenu::playTraining);
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "B");
    EXPECT_TRUE(game::LevelBuilder::trainingLevel);
    EXPECT_FALSE(game::LevelBuilder::onlineLevel);
    // The id is the position in the list, so B is 1.
    EXPECT_EQ(game::LevelBuilder::trainingLevelID, 1);
    // The scene is checked only after a frame has run, while the handover above is complete as
    // soon as `StartLevel` returns.
    Frames();
    EXPECT_EQ(engine.SceneName(), "Playmode");
}

}  // namespace
}  // namespace menus_test
