// The tools on the real editor scene: pairs, erasing and undo, turning, selection and clearing,
// and what saving writes.
#include <algorithm>
#include <chrono>

#include "editor_fixture.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "game/editor/brush_tool.hpp"
#include "game/editor/constructor_camera_behaviour.hpp"

namespace editor_test {
namespace {

// Drives the editor through its tools and checks the tile map, pair lines, undo history and saved
// level after each step. Most tests open a fresh level, place or drag on cells and look tiles up
// by layer and cell; a point such as (4.5, 4.5) is the middle of cell (4, 4). This helper loads a
// level by name and returns its tile records, so a test must save before calling it. BrushTurn
// needs no scene and calls the brush's angle functions directly.
std::vector<game::Block> Saved(const std::string& name) {
    return game::SaveManager::LoadLevel(name).StructInfo.BlockTiles;
}

TEST_F(EditorTest, PairsJoinUndoTogetherAndKeepTheirOrder) {
    Open(NewLevel());
    Paint(BlockType::teleport, 3, 3);
    EXPECT_EQ(editor->needOneMore, BlockType::teleport);
    Paint(BlockType::teleport, 8, 3);
    EXPECT_EQ(editor->needOneMore, BlockType::none);
    // Two placings make one history entry, so the single UnDo below takes both halves and their
    // line.
    EXPECT_EQ(editor->history.size(), 1u);
    ASSERT_EQ(editor->lines.size(), 1u);
    EXPECT_EQ(editor->lines.begin()->second->startColor, (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(Tile(1, 3, 3)->Block.ConnectedBlockPos, (Vector3Int{8, 3, 0}));
    editor->UnDo();
    EXPECT_EQ(Tile(1, 3, 3), nullptr);
    EXPECT_EQ(Tile(1, 8, 3), nullptr);
    EXPECT_TRUE(editor->lines.empty());

    // A half-placed pair is taken back by the next kind, and by choosing another tool.
    Paint(BlockType::teleport, 3, 3);
    Paint(BlockType::movingBlock, 5, 5);
    EXPECT_EQ(Tile(1, 3, 3), nullptr);
    EXPECT_EQ(editor->needOneMore, BlockType::movingBlock);
    editor->SetTool(static_cast<int>(game::ToolsIndex::Erase));
    // Cell (20, 20) is empty, so the eraser has nothing of its own to remove. The mover at (5, 5)
    // goes because its partner never came, and an abandoned half leaves no history entry.
    editor->UseTool({20.5f, 20.5f});
    EXPECT_EQ(Tile(1, 5, 5), nullptr);
    EXPECT_TRUE(editor->history.empty());

    // A mover from (2, 6) to (9, 6): erasing its far end and undoing keeps the start as the start.
    Paint(BlockType::movingBlock, 2, 6);
    Paint(BlockType::movingBlock, 9, 6);
    ASSERT_TRUE(editor->SaveLvl());
    const auto before = Saved("Workshop");
    editor->SetTool(static_cast<int>(game::ToolsIndex::Erase));
    editor->UseTool({9.5f, 6.5f});
    // The eraser touched (9, 6), yet the start at (2, 6) is gone too: a pair is erased whole.
    EXPECT_EQ(Tile(1, 2, 6), nullptr);
    editor->UnDo();
    ASSERT_TRUE(editor->SaveLvl());
    const auto after = Saved("Workshop");
    ASSERT_EQ(after.size(), 1u);
    // Comparing every field with the record saved before the erase catches an undo that restores
    // both halves but swaps start and end.
    EXPECT_TRUE(after[0].SameFields(before[0]));
    EXPECT_EQ(after[0].BlockPosition, (Vector3Int{2, 6, 0}));
    EXPECT_EQ(editor->lines.size(), 1u);
}

// Clearing the level while a pair waits for its partner takes the waiting half with it: the next
// placing starts afresh and undo brings back only what stood before.
TEST_F(EditorTest, ClearingWhileAPairWaitsLeavesNothingPending) {
    Open(NewLevel());
    Paint(BlockType::defaultBlock, 2, 2);
    Paint(BlockType::teleport, 4, 4);
    ASSERT_EQ(editor->needOneMore, BlockType::teleport);
    // The clear goes through the scene's own buttons and its confirmation, with frames run after
    // each press so the scene can react before the next one.
    game.Press("Clear");
    game.Frames(2);
    game.Press("ConfirmClear");
    game.Frames(2);
    EXPECT_EQ(editor->needOneMore, BlockType::none);
    EXPECT_EQ(Tile(1, 4, 4), nullptr);
    // Were the half at (4, 4) still pending, this placing would have become its partner. The link
    // from (6, 6) to (9, 6) shows that a new pair was begun.
    Paint(BlockType::teleport, 6, 6);
    Paint(BlockType::teleport, 9, 6);
    EXPECT_EQ(Tile(1, 6, 6)->Block.ConnectedBlockPos, (Vector3Int{9, 6, 0}));
    editor->UnDo();  // the new pair
    EXPECT_EQ(Tile(1, 6, 6), nullptr);
    editor->UnDo();  // the clear
    EXPECT_NE(Tile(1, 2, 2), nullptr);
    EXPECT_EQ(Tile(1, 4, 4), nullptr);
    ASSERT_TRUE(editor->SaveLvl());
    EXPECT_EQ(Saved("Workshop").size(), 1u);
}

TEST_F(EditorTest, SavingWritesEachTileOnceAndReloadsThePairs) {
    game::Level level = NewLevel();
    Open(level);
    Paint(BlockType::defaultBlock, 4, 4);
    editor->SelectTile(FrontKind());
    editor->UseTool({4.5f, 4.5f});
    for (int x : {10, 14, 18}) Paint(BlockType::teleport, x, 8);  // one pair, and half of another
    ASSERT_TRUE(editor->SaveLvl());
    const auto once = Saved("Workshop");
    // A second save with no edit between must give the same records in the same order; a save that
    // changed the live tiles would show up here.
    ASSERT_TRUE(editor->SaveLvl());
    const auto twice = Saved("Workshop");
    EXPECT_EQ(once.size(), 3u);  // two on (4, 4), the whole pair once; the lone half is not written
    ASSERT_EQ(twice.size(), once.size());
    for (size_t i = 0; i < once.size(); ++i) EXPECT_TRUE(twice[i].SameFields(once[i]));

    // Opened again, the pair shows both halves joined.
    Reopen("Workshop");
    EXPECT_NE(Tile(1, 10, 8), nullptr);
    EXPECT_NE(Tile(1, 14, 8), nullptr);
    EXPECT_EQ(Tile(1, 18, 8), nullptr);
    EXPECT_EQ(editor->lines.size(), 1u);
    // Three records become four tiles: the two stacked on (4, 4), and both ends of the pair, which
    // loading rebuilds from one record.
    EXPECT_EQ(editor->tilesPos.size(), 4u);
}

TEST_F(EditorTest, EraseTakesTheFrontTileFirstAndClearUndoesAtOnce) {
    Open(NewLevel());
    Paint(BlockType::defaultBlock, 4, 4);
    Paint(BlockType::constantBlock, 5, 4);
    editor->SelectTile(FrontKind());
    editor->UseTool({4.5f, 4.5f});
    editor->SetTool(static_cast<int>(game::ToolsIndex::Erase));
    editor->UseTool({4.5f, 4.5f});
    EXPECT_EQ(Tile(2, 4, 4), nullptr);
    EXPECT_NE(Tile(1, 4, 4), nullptr);
    editor->UseTool({5.5f, 4.5f});  // a constant block stays
    EXPECT_NE(Tile(1, 5, 4), nullptr);
    // Counted after the erasing, so the final comparison shows that one UnDo takes back all that
    // the clear added to the history.
    const size_t entries = editor->history.size();

    editor->DeleteAll();
    EXPECT_EQ(Tile(1, 4, 4), nullptr);
    // Clearing spares the constant block just as the eraser did.
    EXPECT_NE(Tile(1, 5, 4), nullptr);
    editor->UnDo();
    EXPECT_NE(Tile(1, 4, 4), nullptr);
    EXPECT_EQ(editor->history.size(), entries);
}

TEST_F(EditorTest, RotationsTurnOneCellAndUndo) {
    Open(NewLevel());
    // Any palette kind with four rotations will do, so the test is not tied to one block. If there
    // is none, the assert stops the test before the pointer is used.
    const game::PaletteEntry* turning =
        Find([](const game::PaletteEntry& e) { return e.rotations.size() == 4; });
    ASSERT_NE(turning, nullptr);
    editor->SelectTile(*turning);
    editor->UseTool({3.5f, 3.5f});
    // This neighbour is the control. It must keep its first rotation, and as the latest tile
    // placed it is the one a wrong undo would remove.
    editor->UseTool({4.5f, 3.5f});
    editor->SetTool(static_cast<int>(game::ToolsIndex::Rotate));
    editor->UseTool({3.5f, 3.5f});
    EXPECT_EQ(Tile(static_cast<int>(turning->blockLayer), 3, 3)->Block.ZAngle, turning->rotations[1].ZAngle);
    EXPECT_EQ(Tile(static_cast<int>(turning->blockLayer), 4, 3)->Block.ZAngle, turning->rotations[0].ZAngle);
    editor->UnDo();
    EXPECT_EQ(Tile(static_cast<int>(turning->blockLayer), 3, 3)->Block.ZAngle, turning->rotations[0].ZAngle);
    EXPECT_NE(Tile(static_cast<int>(turning->blockLayer), 4, 3), nullptr);  // undo took the turn, not a tile
}

TEST_F(EditorTest, DraggingTurnsOnlyTheTileThisHoldPlaced) {
    Open(NewLevel());
    const game::PaletteEntry* dragged = Find([](const game::PaletteEntry& e) { return e.dragToRotate; });
    ASSERT_NE(dragged, nullptr);
    editor->SelectTile(*dragged);
    const int layer = static_cast<int>(dragged->blockLayer);
    // Hold on (5, 5) and drag down: the new tile points down.
    HoldDrag({5.5f, 5.5f}, {5.5f, 1.5f});
    ASSERT_NE(Tile(layer, 5, 5), nullptr);
    // The finger ends straight below the middle of the cell, which is 180 on a scale where up is 0
    // and left is 90.
    EXPECT_EQ(Tile(layer, 5, 5)->Block.ZAngle, 180.0f);
    const size_t entries = editor->history.size();
    // A hold on the occupied cell places nothing, and so turns and undoes nothing.
    HoldDrag({5.5f, 5.5f}, {9.5f, 5.5f});
    ASSERT_NE(Tile(layer, 5, 5), nullptr);
    EXPECT_EQ(Tile(layer, 5, 5)->Block.ZAngle, 180.0f);
    EXPECT_EQ(editor->history.size(), entries);
}

TEST(BrushTurn, FingerAngleAndPick) {
    using game::BrushTool;
    // Angles grow counter-clockwise from up. They are measured from the middle of the cell, (5.5,
    // 5.5) for cell (5, 5): the finger at (9, 2) is 3.5 right and 3.5 down, hence 225, equally far
    // from 180 and 270.
    const std::vector<game::BlockRotation> four{{0, ""}, {90, ""}, {180, ""}, {270, ""}};
    struct Case {
        engine::Vec2 finger;
        int pick;
    };
    const Case cases[] = {
        {{5.5f, 9.0f}, 0},  // up
        {{1.0f, 5.5f}, 1},  // left
        {{5.5f, 1.0f}, 2},  // down
        {{9.0f, 5.5f}, 3},  // right
        {{9.0f, 2.0f}, 3},  // lower right, 225: a tie goes to 270
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrushTool::PickRotation(four, BrushTool::FingerAngle({5, 5, 0}, c.finger)), c.pick)
            << c.finger.x << "," << c.finger.y;
    }
    // The result is an index into the list, not an angle, so a caller must test for -1 before
    // using it. In the next check 170 is 10 away from 180 and 170 away from 0, which gives index
    // 1.
    EXPECT_EQ(BrushTool::PickRotation({}, 90.0f), -1);
    EXPECT_EQ(BrushTool::PickRotation({{0, ""}, {180, ""}}, 170.0f), 1);
}

TEST_F(EditorTest, SelectionMovesTilesAndUndoesAsOneEntry) {
    Open(NewLevel());
    for (int x : {3, 4}) Paint(BlockType::defaultBlock, x, 3);
    Paint(BlockType::teleport, 3, 4);
    Paint(BlockType::teleport, 4, 4);
    const size_t entries = editor->history.size();
    editor->SetTool(static_cast<int>(game::ToolsIndex::Selection));
    // Select from the upper right to the lower left, then drag the selection three cells right.
    HoldDrag({4.5f, 4.5f}, {3.5f, 3.5f});
    // This hold starts on a selected cell, so it moves the selection instead of starting a new
    // one. Columns 3 and 4 become 6 and 7.
    HoldDrag({3.5f, 3.5f}, {6.5f, 3.5f});
    for (int x : {6, 7}) {
        EXPECT_NE(Tile(1, x, 3), nullptr) << x;
        EXPECT_NE(Tile(1, x, 4), nullptr) << x;
    }
    EXPECT_EQ(Tile(1, 3, 3), nullptr);
    // A link stores a cell, so moving the pair must rewrite it as well. Left at (4, 4), it would
    // name a cell that the move has emptied.
    EXPECT_EQ(Tile(1, 6, 4)->Block.ConnectedBlockPos, (Vector3Int{7, 4, 0}));
    EXPECT_EQ(editor->history.size(), entries + 1);
    editor->UnDo();
    EXPECT_NE(Tile(1, 3, 3), nullptr);
    EXPECT_NE(Tile(1, 3, 4), nullptr);
    EXPECT_EQ(Tile(1, 6, 3), nullptr);
    EXPECT_EQ(Tile(1, 3, 4)->Block.ConnectedBlockPos, (Vector3Int{4, 4, 0}));
}

TEST_F(EditorTest, HandPansWithinTheGridAndDragsMarkers) {
    Open(NewLevel());
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 start = camera->GetTransform().Position();
    HoldDrag({start.x + 3, start.y}, {start.x - 1, start.y});  // the finger goes left: the view goes right
    EXPECT_GT(camera->GetTransform().Position().x, start.x + 2);
    HoldDrag({5, 5}, {205, 5});  // as far left as the grid allows, and no further
    EXPECT_GE(camera->GetTransform().Position().x, 0.0f);

    editor->CameraToPlayer();  // the start marker first
    game.Frames(1);
    EXPECT_EQ(camera->GetTransform().Position(), editor->player->GetTransform().Position());
    const engine::Vec2 marker = editor->player->GetTransform().Position();
    HoldDrag({marker.x, marker.y + 0.5f}, {marker.x + 6, marker.y + 4.5f});
    EXPECT_NEAR(editor->player->GetTransform().Position().x, marker.x + 6, 0.3f);
    // Moving a marker is a history entry like any tile edit, and undo restores the exact position,
    // with no tolerance.
    editor->UnDo();
    EXPECT_EQ(editor->player->GetTransform().Position(), marker);

    // The finish marker is grabbed on its left end too, and lands where the finger leaves it.
    const engine::Vec2 finish = editor->winPlatform->GetTransform().Position();
    HoldDrag({finish.x - 0.8f, finish.y}, {finish.x + 2.2f, finish.y + 3});
    // The marker moves by the finger's travel, from -0.8 to 2.2, which is 3. Centring it on the
    // finger would put it at 2.2, outside the tolerance.
    EXPECT_NEAR(editor->winPlatform->GetTransform().Position().x, finish.x + 3, 0.3f);
    ASSERT_TRUE(editor->SaveLvl());
    EXPECT_NEAR(game::SaveManager::LoadLevel("Workshop").StructInfo.FinishPosition.x, finish.x + 3, 0.3f);
}

TEST_F(EditorTest, AFingerOnAnEdgeArrowStepsTheCameraAtMostEveryFifthOfASecond) {
    Open(NewLevel());
    editor->SetTool(static_cast<int>(game::ToolsIndex::Erase));
    engine::Camera* camera = engine::Camera::Main();
    const float x = camera->GetTransform().Position().x;
    const engine::Vec2 arrow = game.CentreOf("NeedMoveCameraRight");
    game.Down(arrow);
    game.Seconds(1.0);
    game.Up(arrow);
    // Time runs on after the finger lifts, so a camera that kept stepping would be caught by the
    // upper bound. One second at a step per 0.2 leaves room for about five steps.
    game.Seconds(0.3);
    const float moved = camera->GetTransform().Position().x - x;
    EXPECT_GE(moved, 3.0f);
    EXPECT_LE(moved, 5.0f);
}

TEST_F(EditorTest, WheelAndPinchZoomWithinBoundsAndNeverPaint) {
    Open(NewLevel());
    // With a paintable kind selected, a wheel turn or pinch mistaken for a touch would leave a
    // tile, and the count at the end would not be 0.
    editor->SelectTile(*Kind(BlockType::defaultBlock));
    auto* view = game.Engine().FindComponent<game::ConstructorCameraBehaviour>();
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 centre{270, 400};
    game.Wheel(centre, 40);
    game.Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, view->MinSize());
    game.Wheel(centre, -40);
    game.Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, view->MaxSize());
    const float before = camera->orthographicSize;
    // The pinch starts from the largest view, which leaves it room to make the size smaller.
    game.Pinch(centre, 100, 300, 20);
    game.Frames(2);
    EXPECT_LT(camera->orthographicSize, before);
    EXPECT_GE(camera->orthographicSize, view->MinSize());
    EXPECT_EQ(editor->tilesPos.size(), 0u);
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

TEST_F(EditorTest, AFullLargestLevelClearsUndoesAndSavesQuickly) {
    game::Level level = NewLevel("Full");
    // Ten by five screens give 10 * 20 + 1 = 201 columns and 5 * 35 = 175 rows, so the loops fill
    // the whole grid with 35175 tiles.
    level.StructInfo.levelScreens = {10, 5};
    for (int x = 0; x < 201; ++x) {
        for (int y = 0; y < 175; ++y)
            level.StructInfo.BlockTiles.push_back({.BlockType = BlockType::defaultBlock,
                                                   .BlockLayer = game::BlockLayer::middleLayer,
                                                   .BlockPosition = {x, y, 0},
                                                   .ConnectedBlockPos = game::kNoCell});
    }
    Open(level);
    // The clock starts after Open, so loading is not counted. The clear, the undo, the save and
    // ten frames share one budget; the frames bring in work put off until later updates.
    const auto start = std::chrono::steady_clock::now();
    editor->DeleteAll();
    EXPECT_EQ(editor->tilesPos.size(), 0u);
    editor->UnDo();
    EXPECT_EQ(editor->tilesPos.size(), 201u * 175u);
    ASSERT_TRUE(editor->SaveLvl());
    game.Frames(10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kBudget = 30.0;  // the sanitizers slow the work about tenfold
#else
    constexpr double kBudget = 3.0;
#endif
    EXPECT_LT(seconds, kBudget);
    EXPECT_EQ(game::SaveManager::LoadLevel("Full").StructInfo.BlockTiles.size(), 201u * 175u);
}

}  // namespace
}  // namespace editor_test
