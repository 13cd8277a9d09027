// Statistics, leaderboards, user data and title data, in both worlds.
#include "contract.hpp"

namespace services::testing {
namespace {

class PlayerData : public Contract {};
BOPVEX_CONTRACT(PlayerData);

TEST_P(PlayerData, WritesNeedASession) {
    auto guest = backing->NewClient();
    using Call = std::function<void(WorldClient&, Reply<Done>)>;
    // All these calls answer with Done, so generic lambdas fit one function type and a single loop
    // can try them. The client has not logged in, and each call must be refused for that reason.
    std::vector<std::pair<const char*, Call>> writes = {
        {"statistics",
         [](auto& c, auto r) {
             c.UpdateStatistics({{"money", 5}}, r);
         }},
        {"user data",
         [](auto& c, auto r) {
             c.UpdateUserData({{"LevelHistory", "[]"}}, r);
         }},
        {"display name", [](auto& c, auto r) { c.SetDisplayName("Guest1", r); }},
        {"document", [](auto& c, auto r) { c.Set("Scores", "x", "{}", false, r); }},
        {"link", [](auto& c, auto r) { c.LinkCustomId("abc", true, r); }},
    };
    for (auto& [name, call] : writes) {
        EXPECT_EQ(Wait<Done>([&](auto r) { call(*guest, r); }).code(), ErrorCode::kNotAuthorized) << name;
    }
    // Reading one's own statistics needs a session too. It stands outside the table because it
    // answers with another type.
    EXPECT_EQ(Wait<Statistics>([&](auto r) { guest->GetStatistics(r); }).code(), ErrorCode::kNotAuthorized);
}

TEST_P(PlayerData, StatisticsRankAsLeaderboards) {
    std::vector<std::unique_ptr<WorldClient>> players;
    // Sized before the loop, because Player writes each id through a pointer to its element.
    std::vector<std::string> ids(5);
    for (int i = 0; i < 5; ++i) {
        players.push_back(Player(&ids[i]));
        ASSERT_TRUE(Wait<Done>([&](auto r) {
                        // 37 and 5 share no factor, so the five scores are all different and the
                        // ranking has no ties. For i = 3, 111 % 5 is 1, which gives 10.
                        players[i]->UpdateStatistics({{"playerExpKey", (i * 37) % 5 * 10}, {"money", i}}, r);
                    }).ok());
    }
    auto mine = Wait<Statistics>([&](auto r) { players[3]->GetStatistics(r); });
    ASSERT_TRUE(mine.ok());
    EXPECT_EQ(*mine.value, (Statistics{{"playerExpKey", 10}, {"money", 3}}));

    // Positions count from 0, so starting at 1 skips the leader, player 2 with 40.
    auto page = Wait<std::vector<LeaderboardEntry>>(
        [&](auto r) { players[0]->GetLeaderboard("playerExpKey", 1, 2, r); });
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value->size(), 2u);
    // Values by player: 0, 20, 40, 10, 30. Positions 1 and 2 are 30 (player 4) and 20 (player 1).
    EXPECT_EQ((*page.value)[0].position, 1);
    EXPECT_EQ((*page.value)[0].player_id, ids[4]);
    EXPECT_EQ((*page.value)[1].value, 20);

    // The ranking is 40, 30, 20, 10, 0, which puts player 3 with 10 at position 3. Three rows
    // around that are positions 2 to 4, with the player in the middle at index 1.
    auto around = Wait<std::vector<LeaderboardEntry>>(
        [&](auto r) { players[3]->GetLeaderboardAroundPlayer("playerExpKey", 3, r); });
    ASSERT_TRUE(around.ok());
    ASSERT_EQ(around.value->size(), 3u);
    EXPECT_EQ((*around.value)[1].player_id, ids[3]);
    EXPECT_EQ((*around.value)[1].position, 3);
}

TEST_P(PlayerData, UserDataIsWrittenByItsOwnerAndReadByAnyone) {
    std::string ann_id;
    auto ann = Player(&ann_id);
    TextMap values = {
        {"LevelHistory", R"(["a","b"])"}, {"SkinsInfo", R"("[0,3]|[0]|[]")"}, {"odd 'key'", "x"}};
    ASSERT_TRUE(Wait<Done>([&](auto r) { ann->UpdateUserData(values, r); }).ok());
    auto bob = Player();
    // Bob writes the same key under his own account; the read below must still give Ann's value.
    ASSERT_TRUE(Wait<Done>([&](auto r) { bob->UpdateUserData({{"LevelHistory", "[]"}}, r); }).ok());
    auto read = Wait<TextMap>([&](auto r) {
        // A key that was never written is left out of the answer and does not make the call fail.
        bob->GetUserData(ann_id, {"LevelHistory", "SkinsInfo", "nope"}, r);
    });
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read.value, (TextMap{{"LevelHistory", R"(["a","b"])"}, {"SkinsInfo", R"("[0,3]|[0]|[]")"}}));
    // An empty list of keys asks for all of them, the oddly quoted one included.
    auto all = Wait<TextMap>([&](auto r) { bob->GetUserData(ann_id, {}, r); });
    EXPECT_EQ(all.value->size(), 3u);
}

TEST_P(PlayerData, TitleDataComesFromTheStarterWorldAndOnlyTheOperatorWritesIt) {
    auto c = Player();
    auto title = Wait<TextMap>([&](auto r) { c->GetTitleData({"Greetings", "minVersion", "missing"}, r); });
    ASSERT_TRUE(title.ok());
    // "missing" has no entry, so three keys asked for give two back.
    EXPECT_EQ(title.value->size(), 2u);
    EXPECT_EQ(title.value->at("minVersion"), "1");
    // Title data has no write call at all; the Challenges document is the operator's too.
    EXPECT_EQ(
        Wait<Done>([&](auto r) { c->Set("Challenges", "Challenges", R"({"Story":"[]"})", true, r); }).code(),
        ErrorCode::kNotAuthorized);
    // The refused merge would have replaced Story with an empty list; finding the starter level's
    // name shows that the document was left as it was.
    auto story = Wait<std::optional<std::string>>([&](auto r) { c->Get("Challenges", "Challenges", r); });
    ASSERT_TRUE(story.ok() && story.value->has_value());
    EXPECT_NE((*story.value)->find("First Hop"), std::string::npos);
}

}  // namespace
}  // namespace services::testing
