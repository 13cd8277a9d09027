// The starter world as a whole shows the player everything: every kind a level may hold, every
// sort of win condition and every kind of limit appears in at least one world level.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/blocks/block_catalogue.hpp"
#include "tools/levelplay/level_files.hpp"

namespace {

using game::BlockType;

// The ways a level can be won, as the player sees them. JustTheFinish stands for an empty win
// condition and is never returned by SortOf.
enum class WinSort { JustTheFinish, Pickups, Enemies, Blocks };

// Sorts one win condition kind, and the order of the tests matters. Enemies go first by their
// palette group, then zone-shaped kinds outside the Zones group count as pickups, then kinds with
// Bonus in their name and extraLife. Whatever is left is a block, including a type the catalogue
// does not know.
WinSort SortOf(BlockType type) {
    const content::BlockKind* kind = content::FindKind(type);
    if (kind && kind->group == content::PaletteGroup::Enemies) return WinSort::Enemies;
    if (kind && kind->shape == content::Shape::Zone && kind->group != content::PaletteGroup::Zones) {
        return WinSort::Pickups;
    }
    // The lookup may have found nothing, and an empty name keeps the search below valid in that
    // case.
    const std::string_view name = kind ? kind->name : "";
    if (name.find("Bonus") != std::string_view::npos || type == BlockType::extraLife) return WinSort::Pickups;
    return WinSort::Blocks;
}

// Collects over all world levels first and judges afterwards, since no single level has to show
// everything.
TEST(World, UsesEveryKindEveryWinConditionAndEveryLimit) {
    std::set<BlockType> used;
    std::set<WinSort> sorts;
    bool timeLimit = false, jumpsLimit = false, groundJumpsLimit = false;
    int world = 0;
    for (const levelplay::ShippedLevel& shipped : levelplay::ShippedLevels()) {
        if (shipped.training) continue;
        ++world;
        const game::Level level = levelplay::LoadShipped(shipped);
        const game::StructInfo& info = level.StructInfo;
        for (const game::Block& block : info.BlockTiles) {
            used.insert(block.BlockType);
            // A kind also counts as used when it appears only as a linked partner or as one side
            // of a switching block.
            if (block.ConnectedBlockType != BlockType::none) used.insert(block.ConnectedBlockType);
            if (block.FromBlock != BlockType::none) used.insert(block.FromBlock);
            if (block.ToBlock != BlockType::none) used.insert(block.ToBlock);
        }
        if (info.WinCondition.empty()) sorts.insert(WinSort::JustTheFinish);
        for (BlockType type : info.WinCondition) sorts.insert(SortOf(type));
        // A limit of 999 or more does not count as tight: 40 sets the flag, 999 and 0 do not.
        timeLimit |= info.TimeLimit > 0 && info.TimeLimit < 999;
        jumpsLimit |= info.AllJumpsLimit > 0;
        groundJumpsLimit |= info.GroundJumpsLimit > 0;
    }
    EXPECT_EQ(world, 48) << "the starter world has 48 levels";

    // The missing kinds are gathered into one text, so a failure names them all at once.
    std::string missing;
    for (const content::BlockKind& kind : content::BlockKinds()) {
        if (!used.count(kind.type)) missing += " " + std::string(kind.name);
    }
    EXPECT_TRUE(missing.empty()) << "no world level uses:" << missing;
    EXPECT_TRUE(sorts.count(WinSort::JustTheFinish)) << "no level is won just by reaching the finish";
    EXPECT_TRUE(sorts.count(WinSort::Pickups)) << "no level asks for pickups to be collected";
    EXPECT_TRUE(sorts.count(WinSort::Enemies)) << "no level asks for enemies to be beaten";
    EXPECT_TRUE(sorts.count(WinSort::Blocks)) << "no level asks for blocks to be broken";
    EXPECT_TRUE(timeLimit) << "no level has a tight time limit";
    EXPECT_TRUE(jumpsLimit) << "no level limits all jumps";
    EXPECT_TRUE(groundJumpsLimit) << "no level limits ground jumps";
}

}  // namespace
