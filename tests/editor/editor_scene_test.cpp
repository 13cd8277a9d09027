// A player's way through the editor: open, paint, erase, undo, set limits, leave and play.
#include <algorithm>
#include "support/game_launch.hpp"

#include "editor_fixture.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/editor/constructor_ui_manager.hpp"
#include "game/online/level_cloud.hpp"

namespace editor_test {
namespace {

TEST_F(EditorTest, NewLevelOpensReadyToPlay) {
    game::Level level("Fresh", "");  // the new-level default of 10 x 5 screens
    Open(level);
    EXPECT_EQ(editor->Size(), (game::Vector2Int{201, 175}));
    ASSERT_TRUE(editor->player);
    EXPECT_EQ(editor->player->GetTransform().Position(), (engine::Vec2{2, 2}));
    ASSERT_TRUE(editor->winPlatform);
    EXPECT_EQ(editor->winPlatform->GetTransform().Position(), (engine::Vec2{9, 2}));
    EXPECT_EQ(editor->toolIndex, static_cast<int>(game::ToolsIndex::Hand));
    // The limits of a new level (-1) become the defaults at once: a time limit a level can be won in.
    const auto& info = game::LevelBuilder::_LevelForBuild.StructInfo;
    EXPECT_GT(info.TimeLimit, 0);
    EXPECT_EQ(info.AllJumpsLimit, 0);
    EXPECT_EQ(info.GroundJumpsLimit, 0);
    game.Screenshot("new_level");
}

TEST_F(EditorTest, PaintEraseUndoAndLeaveSaves) {
    Open(NewLevel());
    Pick("Ground", "defaultBlock");
    EXPECT_EQ(editor->toolIndex, static_cast<int>(game::ToolsIndex::Brush));
    for (int x = 3; x <= 6; ++x) TapCell(x, 4);
    ASSERT_NE(Tile(1, 3, 4), nullptr);
    EXPECT_EQ(Tile(1, 3, 4)->Block.BlockType, BlockType::defaultBlock);
    EXPECT_EQ(editor->history.size(), 4u);
    game.Screenshot("painted");

    game.Press("Erase");
    game.Seconds(0.2);
    TapCell(4, 4);
    EXPECT_EQ(Tile(1, 4, 4), nullptr);
    game.Press("Undo");
    game.Seconds(0.6);
    EXPECT_NE(Tile(1, 4, 4), nullptr);
    // A tap on the empty grid off the painted cells, or on the tool bar, erases nothing.
    TapCell(10, 10);
    EXPECT_EQ(editor->history.size(), 4u);

    game.Press("Exit");
    ASSERT_TRUE(support::ReachMenu(game));
    const game::Level saved = game::SaveManager::LoadLevel("Workshop");
    EXPECT_EQ(saved.StructInfo.BlockTiles.size(), 4u);
    EXPECT_GT(saved.StructInfo.TimeLimit, 0);
}

TEST_F(EditorTest, TestPlayAndComeBack) {
    Open(NewLevel("Roundtrip"));
    Pick("Ground", "defaultBlock");
    TapCell(2, 1);
    game.Press("Play");
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kPlaymode));
    // The result screens' edit button opens the level held by the hand-over again.
    game::LevelBuilder::PlayLevel("Roundtrip", false, game::scene_index::kEditor);
    ASSERT_TRUE(game.WaitForScene(game::scene_index::kEditor));
    editor = game.Engine().FindComponent<game::Constructor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(Tile(1, 2, 1), nullptr);
}

TEST_F(EditorTest, SettingsWriteLimitsWinConditionAndBackground) {
    Open(NewLevel());
    game.Press("Settings");
    game.Frames(2);
    EXPECT_TRUE(editor->InMenu());
    game.Screenshot("settings");
    // Tools do not act while the settings are open.
    editor->SelectTile(*Kind(BlockType::defaultBlock));
    editor->UseTool({5.5f, 5.5f});
    EXPECT_EQ(Tile(1, 5, 5), nullptr);

    struct Case {
        game::ConstructorUIManager::LimitInput game::ConstructorUIManager::*limit;
        const char* text;
        int expected;
    };
    auto* ui = game.Engine().FindComponent<game::ConstructorUIManager>();
    const Case cases[] = {
        {&game::ConstructorUIManager::inputTime, "0", ui->inputTime.defaultValue},
        {&game::ConstructorUIManager::inputTime, "1000", ui->inputTime.defaultValue},
        {&game::ConstructorUIManager::inputTime, "45", 45},
        {&game::ConstructorUIManager::inputAllJumps, "0", 0},
        {&game::ConstructorUIManager::inputAllJumps, "12", 12},
        {&game::ConstructorUIManager::inputGroundJumps, "1000", ui->inputGroundJumps.defaultValue},
    };
    for (const Case& c : cases) {
        auto& limit = ui->*(c.limit);
        limit.input->SetValue(c.text);
        game::ConstructorUIManager::CheckLimit(limit);
        EXPECT_EQ(game::LevelBuilder::_LevelForBuild.StructInfo.*(limit.field), c.expected) << c.text;
    }
    // Typed through the field: the value is taken when the edit ends.
    game.Press("TimeLimit");
    game.PressKey(engine::Key::Backspace);
    game.PressKey(engine::Key::Backspace);
    game.PressKey(engine::Key::Backspace);
    game.Type("77");
    game.PressKey(engine::Key::Enter);
    game.Frames(2);
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.StructInfo.TimeLimit, 77);

    game.Press("Win goldBonus");
    game.Frames(2);
    EXPECT_EQ(editor->WinCondition, std::vector<BlockType>{BlockType::goldBonus});
    // Every kind whose blocks can leave the level has a toggle; lower ones are scrolled to.
    struct Offer {
        const char* toggle;
        bool offered;
    };
    for (const Offer& o :
         {Offer{"Win glassBlock", true}, Offer{"Win redWalker", true}, Offer{"Win bombBlock", true},
          Offer{"Win extraLife", true}, Offer{"Win violetAura", true}, Offer{"Win steelBlock", false},
          Offer{"Win teleport", false}, Offer{"Win enemyTurn", false}}) {
        EXPECT_EQ(game.Engine().Find(o.toggle) != nullptr, o.offered) << o.toggle;
    }
    EXPECT_FALSE(game.CannotPress("Win glassBlock").empty()) << "starts below the list's view";
    for (int i = 0; i < 6 && !game.CannotPress("Win glassBlock").empty(); ++i) {
        game.DragFrom("WinConditions", {0, -150});
        game.Frames(30);
    }
    game.Screenshot("win_conditions_scrolled");
    game.Press("Win glassBlock");
    game.Frames(2);
    EXPECT_EQ(editor->WinCondition, (std::vector<BlockType>{BlockType::goldBonus, BlockType::glassBlock}));
    game.Press("Win glassBlock");
    game.Frames(2);
    game.Press("Background 2");
    game.Frames(2);
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.BackgroundId, 2);
    game.Press("Done");
    game.Seconds(0.2);
    EXPECT_FALSE(editor->InMenu());
    // The finish marker dims while a win condition is set.
    game.Frames(1);
    EXPECT_NE(editor->winPlatform->_sr->sprite, editor->winPlatform->_activeSprite);
    ASSERT_TRUE(editor->SaveLvl());
    const game::Level saved = game::SaveManager::LoadLevel("Workshop");
    EXPECT_EQ(saved.StructInfo.TimeLimit, 77);
    EXPECT_EQ(saved.StructInfo.WinCondition, std::vector<BlockType>{BlockType::goldBonus});
    EXPECT_EQ(saved.MetaData.BackgroundId, 2);
}

// Publishing from the level settings: refused with its reason while the player has no display
// name, then saved and sent to the shared world, and success is shown only once it is there.
TEST_F(EditorTest, PublishingNeedsADisplayNameThenPutsTheLevelInTheSharedWorld) {
    Open(NewLevel("Sky Road"));
    ASSERT_TRUE(game::Login::States::IsFullAcc());
    Paint(BlockType::defaultBlock, 4, 3);
    auto& name = game::BackendController::PlayerInfo::Data().DisplayName;
    name.clear();
    game.Press("Settings");
    game.Frames(2);
    game.Press("Publish");
    ASSERT_TRUE(game.WaitForObject("NotPublished", 10));
    game.Screenshot("refused");
    game.Press("OK");
    game.Frames(2);

    name = "Ann";
    game.Press("Publish");
    ASSERT_TRUE(game.WaitForObject("Published", 600));
    game.Screenshot("published");
    const std::string id = "online_mapSky Road (by Ann)";
    const auto& listed = game::LevelCloud::onlineMapNames();
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end());
    // The editor saved before sending: the file holds the painted block.
    EXPECT_EQ(game::SaveManager::LoadLevel("Sky Road").StructInfo.BlockTiles.size(), 1u);
    game.Press("OK");
    game.Frames(2);
    EXPECT_TRUE(editor->InMenu());
}

TEST_F(EditorTest, AFailedSaveIsShownAndTheEditorStays) {
    Open(NewLevel("bad/name"));
    Pick("Ground", "defaultBlock");
    TapCell(3, 3);
    game.Press("Exit");
    game.Frames(3);
    EXPECT_EQ(game.Engine().FindComponent<game::Constructor>(), editor);
    ASSERT_TRUE(game.WaitForObject("SaveFailed", 5));
    game.Screenshot("save_failed");
    game.Press("OK");
    game.Seconds(0.2);
    EXPECT_NE(Tile(1, 3, 3), nullptr);
}

TEST_F(EditorTest, PausingTheAppOrClosingItsWindowSaves) {
    Open(NewLevel("Paused"));
    Paint(BlockType::defaultBlock, 4, 4);
    game.Engine().SetAppPaused(true);
    game.Engine().SetAppPaused(false);
    EXPECT_EQ(game::SaveManager::LoadLevel("Paused").StructInfo.BlockTiles.size(), 1u);
    Paint(BlockType::defaultBlock, 5, 4);
    game.Engine().Quit();
    EXPECT_EQ(game::SaveManager::LoadLevel("Paused").StructInfo.BlockTiles.size(), 2u);
}

}  // namespace
}  // namespace editor_test
