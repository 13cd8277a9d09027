// Long random runs of edits: saving and reading back agree at every checkpoint, and undoing to
// the end gives back the level the editor opened.
#include <algorithm>
#include <random>
#include <tuple>

#include "editor_fixture.hpp"

namespace editor_test {
namespace {

/// The level's pieces in one order, whatever order the editor kept them in.
std::vector<game::Block> Sorted(std::vector<game::Block> blocks) {
    std::sort(blocks.begin(), blocks.end(), [](const game::Block& a, const game::Block& b) {
        return std::tuple(static_cast<int>(a.BlockLayer), a.BlockPosition.x, a.BlockPosition.y) <
               std::tuple(static_cast<int>(b.BlockLayer), b.BlockPosition.x, b.BlockPosition.y);
    });
    return blocks;
}

bool Same(const std::vector<game::Block>& a, const std::vector<game::Block>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].SameFields(b[i])) return false;
    }
    return true;
}

class RandomEdits : public EditorTest {
  protected:
    std::vector<game::Block> Saved() {
        EXPECT_TRUE(editor->SaveLvl());
        return Sorted(game::SaveManager::LoadLevel("Workshop").StructInfo.BlockTiles);
    }
    /// Every saved piece stands in the editor's grid as saved, and the grid holds no others.
    void ExpectGridHolds(const std::vector<game::Block>& saved, int step) {
        size_t tiles = 0, expected = 0;
        for (const auto& map : editor->tilemaps) tiles += map.Count();
        for (const game::Block& b : saved) {
            ++expected;
            if (b.ConnectedBlockType == BlockType::none) continue;
            ++expected;
            EXPECT_NE(Tile(static_cast<int>(b.BlockLayer), b.ConnectedBlockPos.x, b.ConnectedBlockPos.y),
                      nullptr)
                << "step " << step << ": a partner is missing";
        }
        // The first half of a pair still waiting for its partner stands in the grid unsaved.
        if (editor->needOneMore != BlockType::none) ++expected;
        EXPECT_EQ(tiles, expected) << "step " << step;
        for (const game::Block& b : saved) {
            const game::BlockTile* tile =
                Tile(static_cast<int>(b.BlockLayer), b.BlockPosition.x, b.BlockPosition.y);
            ASSERT_NE(tile, nullptr) << "step " << step;
            // The grid knows a tile's cell by where it stands.
            game::Block t = tile->Block;
            t.BlockPosition = b.BlockPosition;
            EXPECT_TRUE(t.SameFields(b)) << "step " << step << ": kind " << static_cast<int>(b.BlockType)
                                         << " at " << b.BlockPosition.x << "," << b.BlockPosition.y;
        }
    }
};

TEST_F(RandomEdits, UndoingEveryEditGivesBackTheOpenedLevel) {
    // The opened level already holds plain blocks, a turned one and a teleport pair.
    game::Level start = NewLevel();
    Open(start);
    Paint(BlockType::defaultBlock, 1, 1);
    Paint(BlockType::iceBlock, 2, 1);
    Paint(BlockType::teleport, 4, 2);
    Paint(BlockType::teleport, 7, 2);
    ASSERT_TRUE(editor->SaveLvl());
    Reopen("Workshop");
    const std::vector<game::Block> opened = Saved();
    ASSERT_EQ(opened.size(), 3u);  // a pair is one piece with its partner's cell
    ASSERT_TRUE(editor->history.empty());

    const game::PaletteEntry* turning =
        Find([](const game::PaletteEntry& e) { return e.rotations.size() == 4; });
    ASSERT_NE(turning, nullptr);
    const std::vector<game::PaletteEntry> kinds = {*Kind(BlockType::defaultBlock),
                                                   *Kind(BlockType::iceBlock),
                                                   *Kind(BlockType::teleport),
                                                   *Kind(BlockType::movingBlock),
                                                   *turning,
                                                   FrontKind()};
    std::mt19937 random(20261229);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    using game::ToolsIndex;
    for (int step = 1; step <= 400; ++step) {
        const engine::Vec2 cell{1.5f + static_cast<float>(pick(14)), 1.5f + static_cast<float>(pick(8))};
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                editor->SelectTile(kinds[static_cast<size_t>(pick(static_cast<int>(kinds.size())))]);
                editor->UseTool(cell);
                break;
            case 4:
            case 5:
                editor->SetTool(static_cast<int>(ToolsIndex::Erase));
                editor->UseTool(cell);
                break;
            case 6:
                editor->SetTool(static_cast<int>(ToolsIndex::Rotate));
                editor->UseTool(cell);
                break;
            default:
                editor->UnDo();
                break;
        }
        if (step % 50 == 0) {
            const std::vector<game::Block> saved = Saved();
            ExpectGridHolds(saved, step);
            EXPECT_TRUE(Same(Saved(), saved)) << "saving twice differs at step " << step;
        }
    }
    // A pair still waiting for its partner goes with a change of tool, as a player leaves it.
    editor->SetTool(static_cast<int>(ToolsIndex::Hand));
    while (!editor->history.empty()) editor->UnDo();
    EXPECT_TRUE(Same(Saved(), opened));
    ExpectGridHolds(opened, 0);
}

}  // namespace
}  // namespace editor_test
