// The difficulty and top lists rebuilt at each read of the catalogue, and the event that follows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/scene/engine.hpp"
#include "game/online/level_cloud.hpp"

namespace {

using game::LevelCloud;
using Ids = std::vector<std::string>;

// An entry with these wins, losses, plays and likes.
std::string Entry(const std::string& id, int wins, int fails, int plays, int likes) {
    // The arguments follow the JSON keys, not the parameter order: plays go to "a" and wins to
    // "b". The "l" field is the text that comes back as the level's updated date.
    return fmt::format(R"("{}":{{"a":{},"b":{},"c":{},"h":{},"l":"v1"}})", id, plays, wins, fails, likes);
}

std::string Text(std::initializer_list<std::string> entries) {
    std::string text = "{";
    // The text starts as "{", so a size above 1 means an entry is already in and a comma is due.
    // No entries at all gives "{}".
    for (const auto& e : entries) text += (text.size() > 1 ? "," : "") + e;
    return text + "}";
}

// LevelCloud keeps its lists in static state, so it is reset on both sides of each test; otherwise
// one test's levels would show up in the next.
class Lists : public ::testing::Test {
  protected:
    void SetUp() override { LevelCloud::ResetForTests(); }
    void TearDown() override { LevelCloud::ResetForTests(); }
    static void Read(const std::string& text) {
        // Parsing and adopting are two steps, and the lists are checked after the second. A failed
        // assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(LevelCloud::UpdateLevelsNamesListFromJsonString(text));
        LevelCloud::AdoptLatest();
    }
};

TEST_F(Lists, TopListsAndIdsFollowTheCatalogue) {
    // B and C tie on plays and on likes. The expected lists show that ties keep the order of the
    // text, while the online list is that order reversed.
    Read(Text({Entry("A", 0, 0, 500, 1), Entry("B", 0, 0, 300, 9), Entry("C", 0, 0, 300, 9)}));
    EXPECT_EQ(LevelCloud::onlineMapNames(), (Ids{"C", "B", "A"}));
    EXPECT_EQ(LevelCloud::mostPlayedMapNames(), (Ids{"A", "B", "C"}));
    EXPECT_EQ(LevelCloud::mostLikedMapNames(), (Ids{"B", "C", "A"}));
    EXPECT_NE(LevelCloud::Scores::ScoreCache("A"), nullptr);
    EXPECT_EQ(LevelCloud::Lists().onlineMapLevelsUpdatedDate.at("B"), "v1");
}

TEST_F(Lists, DifficultyByWinRateWithTheStandardBands) {
    // Few tries count as a 20 % win rate (medium); 60 % is easy, 10 % hard, 1 % expert.
    Read(Text({Entry("few", 100, 0, 100, 0), Entry("easy", 61, 40, 101, 0), Entry("hard", 10, 91, 101, 0),
               Entry("expert", 1, 100, 101, 0)}));
    // "few" won 100 of 100 and still lands in medium, so 100 tries are too few to be measured. The
    // others have 101: 61 wins are 60.4 %, 10 are 9.9 % and 1 is just under 1 %.
    EXPECT_EQ(LevelCloud::easyMapNames(), (Ids{"easy"}));
    EXPECT_EQ(LevelCloud::mediumMapNames(), (Ids{"few"}));
    EXPECT_EQ(LevelCloud::hardMapNames(), (Ids{"hard"}));
    EXPECT_EQ(LevelCloud::expertMapNames(), (Ids{"expert"}));
}

TEST_F(Lists, DifficultyListsOnlyGrowAndPutLeftLevelsFirst) {
    Read(Text({Entry("A", 0, 0, 0, 0), Entry("B", 0, 0, 0, 0), Entry("C", 0, 0, 0, 0)}));
    EXPECT_EQ(LevelCloud::mediumMapNames(), (Ids{"C", "B", "A"}));
    // B is deleted and C has become easy.
    Read(Text({Entry("A", 0, 0, 0, 0), Entry("C", 90, 11, 101, 0), Entry("D", 0, 0, 0, 0)}));
    // B heads the list because it has left the catalogue. C stays in medium although its 90 wins
    // of 101 now make it easy too, so one level can be in two difficulty lists.
    EXPECT_EQ(LevelCloud::mediumMapNames(), (Ids{"B", "D", "C", "A"}));
    EXPECT_EQ(LevelCloud::easyMapNames(), (Ids{"C"}));
    // Unlike the difficulty lists, this one is rebuilt from the text alone, so B is gone; its
    // updated date remains.
    EXPECT_EQ(LevelCloud::onlineMapNames(), (Ids{"D", "C", "A"}));
    EXPECT_EQ(LevelCloud::Lists().onlineMapLevelsUpdatedDate.count("B"), 1u);

    Read("{}");
    EXPECT_TRUE(LevelCloud::onlineMapNames().empty());
    EXPECT_EQ(LevelCloud::Scores::ScoreCache("A"), nullptr);
    EXPECT_EQ(LevelCloud::mediumMapNames().size(), 4u);
}

TEST_F(Lists, EachReadRaisesTheEventOnceOnTheMainThread) {
    engine::Engine engine;
    Read("{}");
    LevelCloud::DrainDelayedExecutionQueue();  // no handler: nothing to raise

    int raised = 0;
    LevelCloud::OnLevelsLoad.SubscribeForever([&] { ++raised; });
    Read(Text({Entry("A", 0, 0, 0, 0)}));
    Read(Text({Entry("A", 0, 0, 0, 0)}));
    // Reading only queues the event. Handlers run in the drain, once for each read, even when the
    // second text equals the first.
    EXPECT_EQ(raised, 0);
    LevelCloud::DrainDelayedExecutionQueue();
    EXPECT_EQ(raised, 2);

    // A failing action ends the drain; the rest runs at the next one.
    LevelCloud::Enqueue([] { throw std::runtime_error("boom"); });
    // The exception does not leave the drain, and the action that threw is not tried again: the
    // next drain starts with this one.
    LevelCloud::Enqueue([&] { raised = 100; });
    LevelCloud::DrainDelayedExecutionQueue();
    EXPECT_EQ(raised, 2);
    LevelCloud::DrainDelayedExecutionQueue();
    EXPECT_EQ(raised, 100);
}

TEST_F(Lists, ATextThatIsNoCatalogueChangesNothing) {
    Read(Text({Entry("A", 0, 0, 0, 0)}));
    // Valid JSON, but an array where the catalogue has to be an object. The adoption that follows
    // must still find A.
    EXPECT_FALSE(LevelCloud::UpdateLevelsNamesListFromJsonString("[1,2]"));
    LevelCloud::AdoptLatest();
    EXPECT_EQ(LevelCloud::onlineMapNames(), (Ids{"A"}));
}

}  // namespace
