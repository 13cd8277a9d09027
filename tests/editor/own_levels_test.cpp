// The own-levels list and the new-level dialogs, placed on the menu scene.
#include "content/editor/own_levels_screens.hpp"
#include "editor_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/editor/create_new_level_screen.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "support/game_launch.hpp"

namespace editor_test {
namespace {

class OwnLevelsTest : public EditorTest {
  protected:
    /// The menu's list for editing, opened by its button, or a list for playing made here.
    game::LevelsInfoScreen* Build(bool forPlay) {
        EXPECT_TRUE(support::ReachMenu(game));
        game::LevelsInfoScreen* list = nullptr;
        game.Press(forPlay ? "MyLevelsButton" : "Editor");
        for (auto* screen : game.Engine().FindComponents<game::LevelsInfoScreen>()) {
            if (screen->forPlay == forPlay) list = screen;
        }
        game.Frames(2);
        return list;
    }
};

TEST_F(OwnLevelsTest, NameAndSizeANewLevelThenEditIt) {
    game::LevelsInfoScreen* list = Build(false);
    EXPECT_TRUE(list->buttons.empty());
    game.Press("NewLevelButton");
    game.Frames(2);
    // A name that cannot be a file name (here none) leaves the dialog open and creates nothing.
    game.Press("Next");
    game.Frames(2);
    EXPECT_TRUE(game.Engine().FindComponent<game::CreateNewLevelScreen>()->IsActive());
    EXPECT_TRUE(game::SaveManager::GetLevelsInFolder().empty());
    game.Press("LevelName");
    game.Type("Canyon");
    game.Press("Next");
    game.Frames(2);
    ASSERT_EQ(game::SaveManager::GetLevelsInFolder(), std::vector<std::string>{"Canyon"});
    game.Screenshot("size_dialog");

    // The size is capped at 50 screens: width 10 and height raised to 6 lower the width to 8.
    auto* size = game.Engine().FindComponent<game::ChooseSizeScreen>();
    size->_heightSlider->SetValue(6);
    EXPECT_EQ(size->_widthSlider->Value(), 8.0f);
    EXPECT_EQ(size->_size->text, "(8x6)");
    size->_heightSlider->SetValue(2);
    game.Press("CreateLevel");
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
    editor = game.Engine().FindComponent<game::Constructor>();
    EXPECT_EQ(editor->Size(), (game::Vector2Int{161, 70}));
    // Until the editor saves, the file keeps the default size.
    EXPECT_EQ(game::SaveManager::LoadLevel("Canyon").StructInfo.levelScreens, (game::Vector2Int{10, 5}));
    ASSERT_TRUE(editor->SaveLvl());
    EXPECT_EQ(game::SaveManager::LoadLevel("Canyon").StructInfo.levelScreens, (game::Vector2Int{8, 2}));
}

TEST_F(OwnLevelsTest, ListsNewestFirstKeepsRowsAndRebuildsAfterADelete) {
    ASSERT_TRUE(support::ReachMenu(game));
    game::SaveManager::SaveLevel(game::Level("Older", ""));
    game::SaveManager::SaveLevel(game::Level("Newer", ""));
    game::LevelsInfoScreen* list = Build(false);
    ASSERT_EQ(list->buttons.size(), 2u);
    EXPECT_EQ(list->levels, game::SaveManager::GetLevelsInFolder());
    game.Screenshot("own_levels");
    const auto first = list->buttons[0];
    list->Hide();
    list->Show();
    game.Frames(1);
    EXPECT_EQ(list->buttons[0], first);  // unchanged files keep the rows

    game.Press("Delete");
    game.Frames(2);
    game.Press("Keep");  // nothing goes without a yes
    game.Frames(2);
    EXPECT_EQ(list->buttons.size(), 2u);
    game.Press("Delete");
    game.Frames(2);
    game.Press("Delete level");
    game.Frames(2);
    EXPECT_EQ(list->buttons.size(), 1u);
    EXPECT_EQ(game::SaveManager::GetLevelsInFolder().size(), 1u);

    game.Press("LevelRow");
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
}

TEST_F(OwnLevelsTest, TheMenusListForPlayShowsTheLevelFirstThenPlaysIt) {
    game::Level level("Hop Over", "");
    level.StructInfo.TimeLimit = 60;
    game::SaveManager::SaveLevel(level);
    Build(true);
    game.Press("LevelRow");
    ASSERT_TRUE(game.WaitForObject("Level info"));
    game.Screenshot("level-info");
    // The information screen's own Play (the front screen has one too, under it).
    engine::Object* info = game.Engine().Find("Level info");
    std::vector<engine::ui::Button*> buttons;
    info->CollectInChildren(buttons);
    engine::ui::Button* play = nullptr;
    for (engine::ui::Button* b : buttons) {
        std::vector<engine::ui::Text*> labels;
        b->GetObject().CollectInChildren(labels);
        if (!labels.empty() && labels[0]->text == "Play") play = b;
    }
    ASSERT_TRUE(play);
    game.Tap(play->GetObject().Get<engine::ui::RectTransform>()->ScreenRect().Center());
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kPlaymode));
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "Hop Over");
}

TEST_F(OwnLevelsTest, TheListForPlayShowsAHintWhenEmpty) {
    game::LevelsInfoScreen* list = Build(true);
    ASSERT_TRUE(list->noLevels);
    EXPECT_TRUE(list->noLevels->ActiveSelf());
    EXPECT_EQ(game.CannotPress("NewLevelButton").empty(), false);
}

}  // namespace
}  // namespace editor_test
