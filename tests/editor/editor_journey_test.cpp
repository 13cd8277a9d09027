// From the menu: a new level is named, sized, built, test-played and edited again; the menu
// reopens the list on the way back.
#include "editor_fixture.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "support/game_launch.hpp"

namespace editor_test {
namespace {

TEST_F(EditorTest, FromTheMenuANewLevelIsBuiltAndPlayed) {
    ASSERT_TRUE(support::ReachMenu(game));
    game.Screenshot("menu");
    game.Press("Editor");
    game.Frames(2);
    game.Press("NewLevelButton");
    game.Frames(2);
    game.Press("LevelName");
    game.Type("Ridge");
    game.Press("Next");
    game.Frames(2);
    game.Press("CreateLevel");
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
    editor = game.Engine().FindComponent<game::Constructor>();
    ASSERT_TRUE(game.WaitUntil([this] { return editor->canDo; }, 30, "the editor takes touches"));

    game.Press("Travel");
    game.Frames(2);
    game.Screenshot("palette");
    game.Press("Close");
    game.Seconds(0.2);
    Pick("Ground", "defaultBlock");
    for (int x = 1; x <= 5; ++x) TapCell(x, 1);
    game.Press("Play");
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kPlaymode));
    EXPECT_EQ(game::SaveManager::LoadLevel("Ridge").StructInfo.BlockTiles.size(), 5u);

    // Back in the menu by the editor's exit, the list is open again with the new level.
    game::LevelBuilder::PlayLevel("Ridge", false, game::scene_index::kEditor);
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
    game.Frames(2);
    game.Press("Exit");
    ASSERT_TRUE(support::ReachMenu(game));
    game.Frames(2);
    auto* list = game.Engine().FindComponent<game::LevelsInfoScreen>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetObject().ActiveInHierarchy());
    EXPECT_EQ(list->levels, std::vector<std::string>{"Ridge"});
}

}  // namespace
}  // namespace editor_test
