// The catalogue text, its reading rules, and that parse and rebuild stay linear in its size.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>

#include "game/online/catalogue.hpp"
#include "game/online/level_cloud.hpp"

namespace {

using game::Catalogue;
using game::CatalogueEntry;
using game::LevelCloud;

// Parse reports how many entries it dropped through its second argument. Here "bad" is a number,
// not an object, and "nested" holds an array as a value, so the count is 2 while A and B survive
// in their written order.
TEST(Catalogue, KeepsEntryAndKeyOrderAndSkipsMalformedEntries) {
    const std::string text =
        R"({"A":{"j":"ann","c":1,"f":2.5,"g":null,"l":"20260101000000"},"bad":5,"nested":{"a":[1]},)"
        R"("B":{"a":3}})";
    size_t skipped = 0;
    auto catalogue = Catalogue::Parse(text, &skipped);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(skipped, 2u);
    ASSERT_EQ(catalogue->Size(), 2u);
    EXPECT_EQ(catalogue->Items()[0].first, "A");
    EXPECT_EQ(catalogue->Items()[1].first, "B");
    EXPECT_EQ(catalogue->Write(),
              R"({"A":{"j":"ann","c":1,"f":2.5,"g":null,"l":"20260101000000"},"B":{"a":3}})");

    // Unusable text gives an empty result, not an empty catalogue, so a caller can tell a broken
    // read from a world without levels. The fourth text is cut off inside its first entry.
    for (const char* notACatalogue : {"", "[]", "5", "{\"A\":{", "\"text\""}) {
        EXPECT_FALSE(Catalogue::Parse(notACatalogue)) << notACatalogue;
    }
}

TEST(Catalogue, PutReplacesInPlaceAndAppendsNewIds) {
    Catalogue c = *Catalogue::Parse(R"({"A":{"a":1},"B":{"a":2}})");
    // Put swaps A's values but leaves A first, and C goes to the end. An entry without values is
    // still kept, and is written as {}.
    c.Put("A", CatalogueEntry{{{"a", game::CatalogueValue::Int(9)}}});
    c.Put("C", CatalogueEntry{});
    c.Remove("B");
    EXPECT_EQ(c.Write(), R"({"A":{"a":9},"C":{}})");
    EXPECT_TRUE(c.Contains("C"));
    EXPECT_FALSE(c.Contains("B"));
}

TEST(Catalogue, ReadingRulesOfEntriesAndScoresDocuments) {
    struct Case {
        const char* entry;
        int plays, jumps, landJumps, likes;
        float time;
        const char* owner;
    };
    // A missing jump count and a null one read differently: absent d or e means 99999, no record
    // yet, while null becomes 0, as the second row's e shows. For the other values both absent and
    // null fall back to 0 or an empty text.
    const Case entries[] = {
        {R"({})", 0, 99999, 99999, 0, 0.0f, ""},
        {R"({"a":41,"d":0,"e":null,"h":3,"f":12.5,"g":"Bo"})", 41, 0, 0, 3, 12.5f, "Bo"},
        {R"({"a":null,"d":7,"g":null})", 0, 7, 99999, 0, 0.0f, ""},
    };
    for (const Case& c : entries) {
        auto entry = *Catalogue::Parse(std::string("{\"x\":") + c.entry + "}");
        game::Level level = LevelCloud::ReadDictionaryToMap(game::Level(), *entry.Find("x"));
        EXPECT_EQ(level.results.plays, c.plays) << c.entry;
        EXPECT_EQ(level.results.JumpBestScore, c.jumps) << c.entry;
        EXPECT_EQ(level.results.JumpLandBestScore, c.landJumps) << c.entry;
        EXPECT_EQ(level.rating.likes, c.likes) << c.entry;
        EXPECT_FLOAT_EQ(level.results.TimeBestScore, c.time) << c.entry;
        EXPECT_EQ(level.results.TimeBestScore_Owner, c.owner) << c.entry;
    }

    // An empty Scores document follows the same rule as an empty entry: both jump records start at
    // 99999 and the time at 0.
    game::Level none = LevelCloud::ReadDocumentToMap(game::Level(), LevelCloud::ParseFlatDocument("{}"));
    EXPECT_EQ(none.results.JumpBestScore, 99999);
    EXPECT_EQ(none.results.JumpLandBestScore, 99999);
    EXPECT_EQ(none.results.TimeBestScore, 0.0f);
    game::Level full = LevelCloud::ReadDocumentToMap(
        game::Level(), LevelCloud::ParseFlatDocument(R"({"TriesKey":5,"SucessfulTriesKey":2,"FailTriesKey":3,
            "JumpBestKey":4,"TimeBestKey":9.5,"TimeBestScore_Owner":"Cy","LikeKey":1,"DisLikeKey":2})"));
    EXPECT_EQ(full.results.plays, 5);
    EXPECT_EQ(full.results.wins, 2);
    EXPECT_EQ(full.results.fails, 3);
    EXPECT_EQ(full.results.JumpBestScore, 4);
    EXPECT_EQ(full.results.TimeBestScore_Owner, "Cy");
    EXPECT_EQ(full.rating, (game::Rating{1, 2}));
}

TEST(Catalogue, NewEntryHasItsKeysInOrder) {
    // The clock is a global hook, so it is fixed for the check of k and l and must be cleared
    // again before the real date is asked for below.
    game::catalogueClock = [] { return std::string("20260102030405"); };
    EXPECT_EQ(LevelCloud::GetParamsForNewLevel("Ann").Write(),
              R"({"j":"Ann","c":0,"d":99999,"e":99999,"b":0,"f":0.0,"g":null,"a":0,"h":0,"i":0,)"
              R"("k":"20260102030405","l":"20260102030405"})");
    game::catalogueClock = nullptr;
    EXPECT_EQ(game::CatalogueDateNow().size(), 14u);
}

// The numbers come from i alone, so each run times the same text, and a is the sum of c and b. For
// i = 1 that is c = 37, b = 11 and a = 48.
std::string BigCatalogue(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        if (i) text += ',';
        // The raw strings need the delimiter j because the id ends in a bracket followed by a
        // quote, which would close a plain raw string. Doubled braces come out of fmt as single
        // ones.
        text += fmt::format(
            R"j("online_mapLevel {0} (by Maker {1})":{{"j":"Maker {1}","c":{2},"d":3,"e":1,"b":{3},"f":{4}.5,)j"
            R"j("g":"Maker {1}","a":{5},"h":{6},"i":{7},"k":"20260101000000","l":"20260101000000"}})j",
            i, i % 97, (i * 37) % 400, (i * 11) % 300, i % 60, (i * 37) % 400 + (i * 11) % 300, (i * 7) % 50,
            i % 9);
    }
    return text + "}";
}

// One read of the catalogue as every transaction does it: parse, rebuild the lists, write it back.
// The best of several runs: a busy machine only slows some of them.
double Milliseconds(const std::string& text, int runs) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        // The reset stands before the clock starts: each run begins from the same empty state and
        // its cost is not measured.
        LevelCloud::ResetForTests();
        auto start = std::chrono::steady_clock::now();
        std::string written;
        LevelCloud::ParseAndPublish(
            text, [&](game::CloudLists& lists) { written = lists.onlineMapsNamesWithParams.Write(); });
        auto end = std::chrono::steady_clock::now();
        // Equal lengths show that no entry was dropped on the way, so a quick run cannot come from
        // skipped work.
        EXPECT_EQ(written.size(), text.size());
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    LevelCloud::ResetForTests();
    return best;
}

// A timing test: ./check runs the suites named "...Timing" alone, after the others, since tests
// beside it on a busy machine share its caches and slow the larger catalogue the most.
TEST(CatalogueTiming, TenTimesTheLevelsCostAtMostFifteenTimesTheTime) {
    const std::string smallText = BigCatalogue(1000), largeText = BigCatalogue(10000);
    double small = 1e9, large = 1e9;
    // Each size keeps its fastest result from all rounds.
    for (int round = 0; round < 5; ++round) {  // interleaved, so that a busy spell hits both
        small = std::min(small, Milliseconds(smallText, 10));
        large = std::min(large, Milliseconds(largeText, 3));
    }
    RecordProperty("ms_1000", std::to_string(small));
    RecordProperty("ms_10000", std::to_string(large));
    std::printf("catalogue read: 1,000 levels %.2f ms, 10,000 levels %.2f ms, ratio %.1f\n", small, large,
                large / small);
    // Linear work would give a ratio near 10 and quadratic work one near 100, so 15 leaves room
    // for cache effects. If the small text takes 2 ms, the large one may take 30.
    EXPECT_LE(large, 15.0 * small);
}

}  // namespace
