/*
 * Checks the text form of a level: how a map is parsed into a game level, how a bad map is
 * refused, and how play counters are written back into the text. One sample map uses the header,
 * the legend, a link and two layers, and its parsed result is compared field by field. The
 * refusals run from a table of small broken maps, each with the position and words its error must
 * carry. The counter test works on plain text and parses the result once, to show that the written
 * line can be read again.
 */
#include "tools/levelmap/level_map.hpp"

#include <gtest/gtest.h>

#include "game/foundation/level_document.hpp"

namespace {

using game::BlockType;
using levelmap::MapError;
using levelmap::ParseLevelMap;

// Columns count from 0 at the left and rows from 0 at the bottom, so in the middle grid the row of
// # is row 0, the robot's line is row 1 and the star is at 2,5. Moving a grid line shifts the
// link's coordinates and the positions expected below.
const char* kMover = R"(name: Lift
hint: Ride up.
screens: 1x2
time: 40
jumps: 5
ground-jumps: -
win: goldBonus
counters: 120 plays, 30 wins

legend:
  v = redSpike rot=180
  w = switchingBlock from=defaultBlock to=iceBlock delay=1.5

link 2,1 -> 2,4

middle:
..*
..M
.
.
.@M.vw.F
#######
back:
A
)";

TEST(LevelMap, ReadsHeaderGridLegendAndLinks) {
    const levelmap::LevelMap map = ParseLevelMap(kMover, "lift.txt");
    const game::Level& level = map.level;
    EXPECT_EQ(level.MetaData.LevelName, "Lift");
    EXPECT_EQ(level.MetaData.CreatorName, "Bopvex");
    EXPECT_EQ(map.hint, "Ride up.");
    const auto& info = level.StructInfo;
    EXPECT_EQ(info.levelScreens.y, 2);
    EXPECT_EQ(info.TimeLimit, 40);
    EXPECT_EQ(info.AllJumpsLimit, 5);
    // The dash in ground-jumps stands for no limit and is stored as -1.
    EXPECT_EQ(info.GroundJumpsLimit, -1);
    EXPECT_EQ(info.WinCondition, std::vector<BlockType>{BlockType::goldBonus});
    EXPECT_EQ(level.results.plays, 120);
    // The map gives plays and wins, and fails are derived from them: 120 - 30 = 90.
    EXPECT_EQ(level.results.fails, 90);
    EXPECT_EQ(level.results.JumpBestScore, 99999);
    // The last grid line is row 0.
    EXPECT_EQ(info.PlayerSpawnPoint.x, 1.0f);
    EXPECT_EQ(info.PlayerSpawnPoint.y, 1.0f);
    // F is the eighth character of the robot's line, so its column is 7.
    EXPECT_EQ(info.FinishPosition.x, 7.0f);

    // Looks a block up by cell and layer, since the middle and back grids can both fill the same
    // cell. It returns null when there is none, which the checks for empty cells rely on.
    auto at = [&](int x, int y,
                  game::BlockLayer layer = game::BlockLayer::middleLayer) -> const game::Block* {
        for (const game::Block& b : info.BlockTiles) {
            if (b.BlockPosition.x == x && b.BlockPosition.y == y && b.BlockLayer == layer) return &b;
        }
        return nullptr;
    };
    // The mover carries its pair; its partner cell is not a piece of its own.
    ASSERT_NE(at(2, 1), nullptr);
    EXPECT_EQ(at(2, 1)->ConnectedBlockType, BlockType::movingBlock);
    EXPECT_EQ(at(2, 1)->ConnectedBlockPos.y, 4);
    // Both ends of the link are drawn as M, at 2,1 and 2,4, but only the first end becomes a
    // block.
    EXPECT_EQ(at(2, 4), nullptr);
    EXPECT_EQ(at(4, 1)->ZAngle, 180.0f);
    EXPECT_EQ(at(5, 1)->FromBlock, BlockType::defaultBlock);
    EXPECT_EQ(at(5, 1)->SwitchDelay, 1.5f);
    EXPECT_EQ(at(2, 5)->BlockType, BlockType::goldBonus);
    // The back grid has a single line, which is its own row 0.
    EXPECT_EQ(at(0, 0, game::BlockLayer::backLayer)->BlockType, BlockType::forceUp);
    EXPECT_EQ(at(3, 1), nullptr);

    // What the game reads back is what the map says.
    EXPECT_EQ(game::level_document::Read(game::level_document::Write(level)).StructInfo.BlockTiles.size(),
              info.BlockTiles.size());
}

TEST(LevelMap, FaultsNameLineAndColumn) {
    struct Case {
        const char* text;
        int line, column;
        const char* says;
    };
    // Lines and columns in errors count from 1, unlike grid cells. In the second case "win: "
    // takes 5 columns, goldBonus 6 to 14 and the space 15, so the unknown kind starts at 16. A
    // fault of the whole map, such as a missing finish, has no place and reports 0, 0.
    const Case cases[] = {
        {"name: A\nmiddle:\n@.F\n#Z#\n", 4, 2, "'Z' is in no legend"},
        {"name: A\nwin: goldBonus nothing\nmiddle:\n@F\n", 2, 16, "unknown kind 'nothing'"},
        {"name: A\ntime: soon\nmiddle:\n@F\n", 2, 7, "time must be"},
        {"name: A\ncolour: red\nmiddle:\n@F\n", 2, 1, "unknown key"},
        {"name: A\nmiddle:\n@F..................###\n", 3, 22, "outside the level"},
        {"name: A\nmiddle:\n@Ft\n", 3, 3, "needs a link"},
        {"name: A\nlink 0,0 -> 5,0\nmiddle:\n@FM\n", 2, 6, "no piece at 0,0"},
        {"name: A\nlink 0,1 -> 2,0\nmiddle:\n#\n@FM\n", 2, 6, "no partner kind"},
        {"name: A\nmiddle:\n@F@\n", 3, 3, "a second robot start"},
        {"name: A\nlegend:\n  q = switchingBlock\nmiddle:\n@Fq\n", 3, 3, "needs from= and to="},
        {"name: A\nlegend:\n  q = switchingBlock from=iceBlock to=steelBlock\nmiddle:\n@Fq\n", 3, 3,
         "one of these pairs"},
        {"name: A\nmiddle:\n@..\n", 0, 0, "no finish"},
    };
    for (const Case& c : cases) {
        try {
            ParseLevelMap(c.text, "bad.txt");
            // Reached only when the parser did not throw, so an accepted bad map counts as a
            // failure.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const MapError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_EQ(e.column, c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // rfind with position 0 matches only at the very start, so the message has to begin
            // with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt", 0), 0u) << e.what();
        }
    }
}

// A header without counters gets the line at its end, before the blank line. One that already has
// it gets the numbers replaced, so repeated runs do not pile up lines.
TEST(LevelMap, CountersAreWrittenIntoTheHeader) {
    const std::string without = "name: A\ntime: 30\n\nmiddle:\n@F\n";
    const std::string added = levelmap::WithCounters(without, {120, 45});
    EXPECT_EQ(added, "name: A\ntime: 30\ncounters: 120 plays, 45 wins\n\nmiddle:\n@F\n");
    EXPECT_EQ(levelmap::WithCounters(added, {130, 50}),
              "name: A\ntime: 30\ncounters: 130 plays, 50 wins\n\nmiddle:\n@F\n");
    EXPECT_EQ(ParseLevelMap(added, "a.txt").level.results.wins, 45);
}

}  // namespace
