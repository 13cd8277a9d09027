// The own-levels list and the new-level dialogs, placed on the menu scene.
#include <filesystem>
#include <fstream>

#include "content/editor/own_levels_screens.hpp"
#include "editor_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_controller.hpp"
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
        if (forPlay) {
            game.Press("MenuButton");
            game.Frames(5);
            game.Press("OwnLevelsEntry");
        } else {
            game.Press("Editor");
        }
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
    game.Type("Red Canyon");  // a name may hold blanks
    const int created = game::BackendController::PlayerInfo::TotalMapsCreated();
    game.Press("Next");
    game.Frames(2);
    ASSERT_EQ(game::SaveManager::GetLevelsInFolder(), std::vector<std::string>{"Red Canyon"});
    // The player's display name is the creator, and the level counts among those created.
    const std::string& player = game::BackendController::PlayerInfo::DisplayName();
    EXPECT_EQ(game::SaveManager::LoadLevel("Red Canyon").MetaData.CreatorName,
              player.empty() ? "Nemo" : player);
    EXPECT_EQ(game::BackendController::PlayerInfo::TotalMapsCreated(), created + 1);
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
    EXPECT_EQ(game::SaveManager::LoadLevel("Red Canyon").StructInfo.levelScreens, (game::Vector2Int{10, 5}));
    ASSERT_TRUE(editor->SaveLvl());
    EXPECT_EQ(game::SaveManager::LoadLevel("Red Canyon").StructInfo.levelScreens, (game::Vector2Int{8, 2}));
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

// A new level never replaces one of the player's levels, and a name that cannot be a file or
// passes for an online id is refused with the reason shown.
TEST_F(OwnLevelsTest, ARefusedNameSaysWhyAndLeavesTheLevelsAlone) {
    ASSERT_TRUE(support::ReachMenu(game));
    game::Level kept("Canyon", "");
    kept.StructInfo.BlockTiles.push_back({});
    game::SaveManager::SaveLevel(kept);
    Build(false);
    game.Press("NewLevelButton");
    game.Frames(2);
    struct Case {
        const char* name;
        const char* reasonHolds;
    };
    for (const Case& c : {Case{"Canyon", "already have"}, Case{"my online_map", "online_map"},
                          Case{"-lead", "sign"}, Case{"", "name"}}) {
        auto* dialog = game.Engine().FindComponent<game::CreateNewLevelScreen>();
        dialog->inputField->SetValue(c.name);
        game.Press("Next");
        game.Frames(2);
        EXPECT_TRUE(dialog->IsActive()) << c.name;
        ASSERT_TRUE(game.WaitForObject("NameRefused", 2)) << c.name;
        EXPECT_NE(dialog->reasonText->text.find(c.reasonHolds), std::string::npos)
            << dialog->reasonText->text;
        EXPECT_EQ(game::SaveManager::GetLevelsInFolder(), std::vector<std::string>{"Canyon"}) << c.name;
    }
    game.Screenshot("refused_name");
    EXPECT_EQ(game::SaveManager::LoadLevel("Canyon").StructInfo.BlockTiles.size(), 1u);
}

// A level file that cannot be read hides its row and stays on disk as it was.
TEST_F(OwnLevelsTest, AnUnreadableLevelFileIsLeftUntouched) {
    ASSERT_TRUE(support::ReachMenu(game));
    game::SaveManager::SaveLevel(game::Level("Good", ""));
    game::SaveManager::SaveLevel(game::Level("Broken", ""));
    const auto folder = game.DataFolder() / game::SaveManager::myLevelFilesFolder;
    std::filesystem::path broken;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find("Broken") != std::string::npos) broken = entry.path();
    }
    ASSERT_FALSE(broken.empty());
    std::ofstream(broken, std::ios::trunc) << "{\"MetaData\": [not json";
    const auto size = std::filesystem::file_size(broken);
    game::LevelsInfoScreen* list = Build(false);
    size_t shown = 0;
    for (const auto& row : list->buttons) shown += row && row->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1u);
    ASSERT_TRUE(std::filesystem::exists(broken));
    EXPECT_EQ(std::filesystem::file_size(broken), size);
}

TEST_F(OwnLevelsTest, TheMenusListForPlayShowsTheLevelFirstThenPlaysIt) {
    game::Level level("Hop Over", "");
    level.StructInfo.TimeLimit = 60;
    game::SaveManager::SaveLevel(level);
    Build(true);
    game.Press("LevelRow");
    ASSERT_TRUE(game.WaitForObject("Level info"));
    game.Screenshot("level-info");
    // The player's own level is not in the shared world: no votes, but the way to publish it.
    EXPECT_EQ(game.Engine().Find("votes panel"), nullptr);
    ASSERT_TRUE(game.Press("Publish level"));
    ASSERT_TRUE(game.WaitForObject("Published", 300));
    game.Screenshot("published");
    ASSERT_TRUE(game.Press("OK"));
    game.Frames(2);
    EXPECT_EQ(game.Engine().Find("Published"), nullptr);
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

// The editor's list is not left blank either: it says how to make the first level.
TEST_F(OwnLevelsTest, TheEditorsListShowsAHintWhenEmpty) {
    game::LevelsInfoScreen* list = Build(false);
    ASSERT_TRUE(list->noLevels);
    EXPECT_TRUE(list->noLevels->ActiveSelf());
}

}  // namespace
}  // namespace editor_test
