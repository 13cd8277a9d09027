/*
 * Checks the JSON form of a level: what Write produces, what Read accepts, and which documents it
 * refuses. Filled and new levels go through Write and Read and are compared field by field, while
 * hand-written documents probe Read alone. Read treats odd input in three ways: missing or unknown
 * keys are tolerated, unknown block kinds are dropped or become none, and wrong types or values
 * out of range throw LevelFormatError.
 */
#include "game/foundation/level_document.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace {

// Gives most fields a value that differs from the new-level default, so that one lost in writing
// or reading shows up in the comparison.
Level FilledLevel() {
    Level level("Caves", "Ana");
    level.MetaData.ID = "online_mapCaves (by Ana)";
    // The largest unsigned 64-bit number; passing through a double or a signed integer would
    // change it.
    level.MetaData.webId = 18446744073709551615ULL;
    level.MetaData.online = true;
    level.MetaData.BackgroundId = 3;
    level.StructInfo.PlayerSpawnPoint = {1.5f, -2.0f, 0.1f};
    level.StructInfo.AllJumpsLimit = 12;
    level.StructInfo.TimeLimit = 90;
    level.StructInfo.WinCondition = {BlockType::redWalker, BlockType::enemyTurnActive};
    level.StructInfo.levelScreens = {3, 7};
    // The values follow the order of Block's fields: kind, layer, position, delay, from, to,
    // connected position, connected kind, angle. A new field in the middle would shift those after
    // it.
    Block spring{BlockType::Spring, BlockLayer::frontLayer, {4, -5, 0},      0.75f, BlockType::none,
                 BlockType::none,   {-1, -1, -1},           BlockType::none, 90.0f};
    Block teleport{BlockType::teleport,
                   BlockLayer::middleLayer,
                   {1, 2, 0},
                   1.25f,
                   BlockType::redDefault,
                   BlockType::orangeDefault,
                   {8, 9, 0},
                   BlockType::teleport,
                   -45.5f};
    level.StructInfo.BlockTiles = {spring, teleport};
    level.results = {150, 100, 50, 7, 3, 12.34f, "Bo"};
    level.rating = {5, 2};
    return level;
}

void ExpectSameLevel(const Level& a, const Level& b) {
    EXPECT_EQ(a.MetaData, b.MetaData);
    EXPECT_EQ(a.StructInfo.PlayerSpawnPoint, b.StructInfo.PlayerSpawnPoint);
    EXPECT_EQ(a.StructInfo.FinishPosition, b.StructInfo.FinishPosition);
    EXPECT_EQ(a.StructInfo.AllJumpsLimit, b.StructInfo.AllJumpsLimit);
    EXPECT_EQ(a.StructInfo.GroundJumpsLimit, b.StructInfo.GroundJumpsLimit);
    EXPECT_EQ(a.StructInfo.TimeLimit, b.StructInfo.TimeLimit);
    EXPECT_EQ(a.StructInfo.WinCondition, b.StructInfo.WinCondition);
    EXPECT_EQ(a.StructInfo.levelScreens, b.StructInfo.levelScreens);
    // ASSERT leaves this helper when the counts differ, so the loop never indexes past the shorter
    // list. The calling test itself goes on.
    ASSERT_EQ(a.StructInfo.BlockTiles.size(), b.StructInfo.BlockTiles.size());
    for (size_t i = 0; i < a.StructInfo.BlockTiles.size(); ++i) {
        EXPECT_TRUE(a.StructInfo.BlockTiles[i].SameFields(b.StructInfo.BlockTiles[i])) << "piece " << i;
    }
    EXPECT_EQ(a.results, b.results);
    EXPECT_EQ(a.rating, b.rating);
}

TEST(LevelDocument, NewLevelHasEditorDefaultsAndNemoForAnEmptyCreator) {
    Level level("Hill", "");
    EXPECT_EQ(level.MetaData.CreatorName, "Nemo");
    EXPECT_EQ(level.MetaData.ID, "Hill");
    // The online name is put together as "online_map", the level name and the creator in brackets,
    // so it uses the substituted "Nemo" too.
    EXPECT_EQ(level.GetOnlineName(), "online_mapHill (by Nemo)");
    EXPECT_EQ(level.StructInfo.PlayerSpawnPoint, (Vector3{2, 2, 0}));
    EXPECT_EQ(level.StructInfo.FinishPosition, (Vector3{9, 2, 0}));
    EXPECT_EQ(level.StructInfo.levelScreens, (Vector2Int{10, 5}));
    EXPECT_EQ(level.StructInfo.TimeLimit, -1);
    EXPECT_GT(level.MetaData.createTime, 638000000000000000);  // after 2022

    Level back = level_document::Read(level_document::Write(level));
    ExpectSameLevel(level, back);
    // The jump records of a new level start at 99999 and the time record at 0. They must survive
    // the trip as written, since a document without results reads as zeros.
    EXPECT_EQ(back.results.JumpBestScore, 99999);
    EXPECT_EQ(back.results.JumpLandBestScore, 99999);
    EXPECT_EQ(back.results.TimeBestScore, 0.0f);
}

TEST(LevelDocument, RoundTripKeepsEveryFieldAndTheText) {
    Level level = FilledLevel();
    std::string text = level_document::Write(level);
    Level back = level_document::Read(text);
    ExpectSameLevel(level, back);
    // Writing the level again must give the same text, which also catches number formatting that
    // drifts from one save to the next.
    EXPECT_EQ(level_document::Write(back), text);
}

TEST(LevelDocument, WritesOneCompactObjectWithEveryKeyInDeclarationOrder) {
    // The default constructor leaves numbers at zero and text empty, unlike the one with a name
    // and creator, which sets the editor defaults. That is why the expected text is mostly zeros.
    Level level;
    level.MetaData.LevelName = "A";
    level.StructInfo.PlayerSpawnPoint = {0.1f, 2.0f, 0.0f};
    level.StructInfo.WinCondition = {BlockType::box};
    level.StructInfo.BlockTiles = {{BlockType::glassBlock,
                                    BlockLayer::middleLayer,
                                    {1, 2, 3},
                                    0.5f,
                                    BlockType::none,
                                    BlockType::iceBlock,
                                    {-1, -1, -1},
                                    BlockType::none,
                                    90.0f}};
    // The comparison is exact, so key order, spacing and number format are all fixed. Kinds and
    // layers are written as numbers, and floats keep a decimal part: 2.0f becomes 2.0 and 0.1f
    // becomes 0.1.
    EXPECT_EQ(
        level_document::Write(level),
        R"({"MetaData":{"LevelName":"A","CreatorName":"","ID":"","webId":0,"online":false,"BackgroundId":0,)"
        R"("createTime":0},"StructInfo":{"PlayerSpawnPoint":{"x":0.1,"y":2.0,"z":0.0},)"
        R"("FinishPosition":{"x":0.0,"y":0.0,"z":0.0},"AllJumpsLimit":0,"GroundJumpsLimit":0,"TimeLimit":0,)"
        R"("WinCondition":[95],"levelScreens":{"x":0,"y":0},"BlockTiles":[{"BlockType":7,"BlockLayer":1,)"
        R"("BlockPosition":{"x":1,"y":2,"z":3},"SwitchDelay":0.5,"FromBlock":0,"ToBlock":8,)"
        R"("ConnectedBlockPos":{"x":-1,"y":-1,"z":-1},"ConnectedBlockType":0,"ZAngle":90.0}]},)"
        R"("results":{"plays":0,"wins":0,"fails":0,"JumpBestScore":0,"JumpLandBestScore":0,)"
        R"("TimeBestScore":0.0,"TimeBestScore_Owner":""},"rating":{"likes":0,"dislikes":0}})");
}

TEST(LevelDocument, ReadingIsLenientAboutOrderMissingKeysAndWholeFloats) {
    // Unknown keys are skipped whatever they hold, a null string reads as empty, and 30.0 is taken
    // for an integer because it has no fraction. A missing coordinate is zero: FinishPosition has
    // no y and gets 0, not the new-level 2.
    Level level = level_document::Read(
        R"({"extra":[1,{"a":2}],"rating":{"dislikes":4,"likes":1},)"
        R"("StructInfo":{"FinishPosition":{"z":1,"x":7},"levelScreens":{"y":5},"TimeLimit":30.0},)"
        R"("MetaData":{"LevelName":"L","CreatorName":null}})");
    EXPECT_EQ(level.MetaData.LevelName, "L");
    EXPECT_EQ(level.MetaData.CreatorName, "");
    EXPECT_EQ(level.StructInfo.FinishPosition, (Vector3{7, 0, 1}));
    EXPECT_EQ(level.StructInfo.levelScreens, (Vector2Int{0, 5}));
    EXPECT_EQ(level.StructInfo.TimeLimit, 30);
    EXPECT_EQ(level.rating, (Rating{1, 4}));
    // No "results": counters and records are zero, not the new-level defaults.
    EXPECT_EQ(level.results, Results{});
    EXPECT_TRUE(level.StructInfo.BlockTiles.empty());
}

TEST(LevelDocument, UnknownKindsAreSkipped) {
    // 106 is the highest known kind, so 107 and -1 fall out of the win condition and 45 and 106
    // stay. A block whose own kind is unknown is dropped whole; an unknown kind in one of its
    // other fields only turns that field into none.
    Level level = level_document::Read(
        R"({"StructInfo":{"WinCondition":[45,107,-1,106],"BlockTiles":[)"
        R"({"BlockType":107,"BlockLayer":1},{"BlockType":-3},)"
        R"({"BlockType":24,"BlockLayer":2,"ConnectedBlockType":500,"FromBlock":9999,"ToBlock":106}]}})");
    EXPECT_EQ(level.StructInfo.WinCondition,
              (std::vector<BlockType>{BlockType::redJumper, BlockType::enemyTurnActive}));
    ASSERT_EQ(level.StructInfo.BlockTiles.size(), 1u);
    const Block& kept = level.StructInfo.BlockTiles[0];
    EXPECT_EQ(kept.BlockType, BlockType::teleport);
    EXPECT_EQ(kept.ConnectedBlockType, BlockType::none);
    EXPECT_EQ(kept.FromBlock, BlockType::none);
    EXPECT_EQ(kept.ToBlock, BlockType::enemyTurnActive);
}

TEST(LevelDocument, RejectsDocumentsOutOfRangeOrMisshapen) {
    // 200 nested arrays, placed below under a key that Read does not know: the depth limit also
    // holds for content that is otherwise skipped.
    std::string deep = std::string(200, '[') + std::string(200, ']');
    // Several cases sit beside a valid neighbour. A TimeLimit of -7 is refused although a new
    // level has -1, and 2.5 wins are refused although 30.0 passes as a whole number. 2147483648 is
    // one more than a signed 32-bit integer holds, 4294967296 would wrap to 0 in 32 bits, and
    // 1e300 is beyond a float.
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"MetaData":5})",
        R"({"MetaData":{"LevelName":5}})",
        R"({"MetaData":{"online":"yes"}})",
        R"({"MetaData":{"createTime":-1}})",
        R"({"MetaData":{"webId":-1}})",
        R"({"StructInfo":{"levelScreens":{"x":1000,"y":5}}})",
        R"({"StructInfo":{"levelScreens":{"x":-1}}})",
        R"({"StructInfo":{"TimeLimit":-7}})",
        R"({"StructInfo":{"AllJumpsLimit":4294967296}})",
        R"({"StructInfo":{"PlayerSpawnPoint":{"x":1e300}}})",
        R"({"StructInfo":{"BlockTiles":{}}})",
        R"({"StructInfo":{"BlockTiles":[7]}})",
        R"({"StructInfo":{"BlockTiles":[{"BlockType":2,"BlockLayer":3}]}})",
        R"({"StructInfo":{"BlockTiles":[{"BlockType":2,"BlockPosition":{"x":2000000000}}]}})",
        R"({"StructInfo":{"BlockTiles":[{"BlockType":2,"ZAngle":"up"}]}})",
        R"({"StructInfo":{"WinCondition":["box"]}})",
        R"({"results":{"plays":-1}})",
        R"({"results":{"wins":2.5}})",
        R"({"results":{"fails":2147483648}})",
        R"({"results":{"TimeBestScore":-3}})",
        R"({"rating":{"likes":-2}})",
    };
    for (const char* text : cases) {
        EXPECT_THROW(level_document::Read(text), LevelFormatError) << text;
    }
    EXPECT_THROW(level_document::Read(R"({"x":)" + deep + "}"), LevelFormatError);
}

TEST(LevelDocument, ErrorNamesTheField) {
    try {
        // The first block has no layer and is accepted, so the error must carry the index 1 of the
        // second one, counted from zero.
        level_document::Read(
            R"({"StructInfo":{"BlockTiles":[{"BlockType":1},{"BlockType":2,"BlockLayer":9}]}})");
        // Reached only if Read does not throw; without it the test would pass when no error came.
        FAIL() << "no error";
    } catch (const LevelFormatError& e) {
        // Looks for the path anywhere in the message, so the wording around it can change freely.
        EXPECT_NE(std::string(e.what()).find("StructInfo.BlockTiles[1].BlockLayer"), std::string::npos)
            << e.what();
    }
}

}  // namespace
