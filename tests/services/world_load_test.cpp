// The world under many callers: ladders kept in memory against the database's own order, reads beside
// writes on their own connections, and the bounds of documents and requests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "contract.hpp"
#include "services/world/ranking.hpp"
#include "services/world/world.hpp"

namespace services::testing {
namespace {

using nlohmann::json;

// Compares Ranking with a plain map that is sorted from scratch at each check, so the order is
// worked out in two independent ways.
TEST(Ranking, PositionsAndPagesFollowTheLadderOrderThroughEveryMove) {
    // Few values and few update stamps, so that ties on value and on time are common.
    std::mt19937 random(11);
    Ranking ranking;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> truth;
    auto sorted = [&] {
        std::vector<Ranking::Entry> all;
        for (auto& [player, key] : truth) all.push_back({key.first, key.second, player});
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            // The values are swapped between the two sides and the other fields are not: higher
            // value first, then the earlier update, then the smaller player name. Value 30 updated
            // at 5 comes before 30 updated at 9, and both come before 29.
            return std::tie(b.value, a.updated, a.player) < std::tie(a.value, b.updated, b.player);
        });
        return all;
    };
    for (int step = 0; step < 6000; ++step) {
        // 2500 names over 6000 steps: many calls set a player who is already ranked, which must
        // move the old entry rather than add a second.
        std::string player = "p" + std::to_string(random() % 2500);
        std::int64_t value = static_cast<std::int64_t>(random() % 40) - 5, updated = random() % 30;
        ranking.Set(player, value, updated);
        truth[player] = {value, updated};
        if (step % 500 != 499) continue;
        auto all = sorted();
        ASSERT_EQ(ranking.Size(), all.size());
        for (std::size_t i = 0; i < all.size(); i += 7)
            ASSERT_EQ(ranking.PositionOf(all[i].player), i) << all[i].player;
        // The starts cover both ends: size - 3 gives a short page of 3 rows, and a start equal to
        // the size gives an empty page.
        for (std::size_t start :
             {std::size_t{0}, std::size_t{1}, all.size() / 2, all.size() - 3, all.size()}) {
            auto page = ranking.Page(start, 100);
            ASSERT_EQ(page.size(), std::min<std::size_t>(100, all.size() - start)) << start;
            for (std::size_t i = 0; i < page.size(); ++i) ASSERT_EQ(page[i].player, all[start + i].player);
        }
    }
    EXPECT_FALSE(ranking.PositionOf("nobody"));
    EXPECT_TRUE(Ranking().Page(0, 10).empty());
}

std::unique_ptr<World> OpenWorld(const std::string& path) {
    WorldOptions options;
    options.path = path;
    Error error;
    auto world = World::Open(options, &error);
    EXPECT_TRUE(world) << error.message;
    return world;
}

// A device account's ticket, and its player id in `id`.
std::string Ticket(World& w, const std::string& device, std::string* id = nullptr) {
    // The last argument of Handle is the caller's ticket; a login has none yet. When id is given,
    // it receives the player id from the same answer.
    auto r = w.Handle("login.device", json{{"device_id", device}}.dump(), "");
    EXPECT_EQ(r.error.code, ErrorCode::kNone) << r.error.message;
    if (id) *id = json::parse(r.body).value("player_id", "");
    return json::parse(r.body).value("ticket", "");
}

// The ladder as the database orders it, read on a connection of the test's own.
std::vector<std::string> LadderInDatabase(const std::string& path, const std::string& statistic) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // The same order as the ladder's: value down, then update time, then player id. It is the
    // yardstick for the pages that World returns.
    sqlite3_prepare_v2(
        db, "SELECT player_id FROM statistics WHERE name=? ORDER BY value DESC, updated, player_id", -1, &s,
        nullptr);
    sqlite3_bind_text(s, 1, statistic.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> ids;
    while (sqlite3_step(s) == SQLITE_ROW)
        ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ids;
}

std::vector<std::string> Ids(const WorldResponse& r) {
    std::vector<std::string> ids;
    for (auto& row : json::parse(r.body)) ids.push_back(row.at("player_id"));
    return ids;
}

TEST(WorldLoad, LaddersFollowEveryWriteAndWritesByAnotherConnection) {
    TempDir dir;
    const std::string path = dir.File("w.sqlite");
    auto w = OpenWorld(path);
    std::vector<std::string> tickets(40), ids(40);
    for (int i = 0; i < 40; ++i) tickets[i] = Ticket(*w, "d" + std::to_string(i), &ids[i]);
    std::mt19937 random(5);
    // Compares a plain page and a page around a random player with the order in the database at
    // this moment. The writes are finished before each call, so both sides see the same data.
    auto check = [&](const char* when) {
        auto truth = LadderInDatabase(path, "Exp");
        auto page = w->Handle("board.page", R"({"statistic":"Exp","start":3,"count":20})", "");
        ASSERT_EQ(page.error.code, ErrorCode::kNone) << page.error.message;
        // Rows 3 to 22, clamped to the ladder: with 10 players that is rows 3 to 9, and with none
        // it is empty.
        std::vector<std::string> expected(truth.begin() + std::min<std::size_t>(3, truth.size()),
                                          truth.begin() + std::min<std::size_t>(23, truth.size()));
        EXPECT_EQ(Ids(page), expected) << when;
        // The page around a player sets them in its middle, at their true position.
        const std::size_t me = random() % tickets.size();
        auto around = w->Handle("board.around", R"({"statistic":"Exp","count":5})", tickets[me]);
        ASSERT_EQ(around.error.code, ErrorCode::kNone) << around.error.message;
        auto rows = json::parse(around.body);
        auto at = std::find(truth.begin(), truth.end(), ids[me]);
        // A player without a value has no place in the ladder. The page then starts at the top, or
        // is empty while nobody has a value.
        if (at == truth.end()) {
            if (!rows.empty()) {
                EXPECT_EQ(rows[0].at("position"), 0) << when << ": no value yet, the top";
            }
            return;
        }
        const auto rank = at - truth.begin();
        // A page of 5 puts two rows above the player unless the top is nearer. At rank 7 it starts
        // at 5 and the player is row 2; at rank 1 it starts at 0 and the player is row 1.
        const auto first = std::max<std::ptrdiff_t>(0, rank - 2);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.at(0).at("position"), first) << when;
        EXPECT_EQ(rows.at(rank - first).at("player_id"), ids[me]) << when;
    };
    check("an empty ladder");
    for (int round = 0; round < 30; ++round) {
        for (int k = 0; k < 10; ++k) {
            const std::size_t who = random() % tickets.size();
            // Values repeat often, and a value written again leaves its time as it was.
            json values = {{"Exp", static_cast<int>(random() % 12)},
                           {"money", static_cast<int>(random() % 3)}};
            ASSERT_EQ(w->Handle("stats.update", json{{"values", values}}.dump(), tickets[who]).error.code,
                      ErrorCode::kNone);
        }
        check("after writes through the world");
    }
    {
        // Another connection (an operator's tool, a second process) moves a player to the top.
        sqlite3* db = nullptr;
        // This write bypasses World, so a ladder kept in memory is out of date until World notices
        // the change in the file.
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Waits up to 5000 ms for a lock held by another connection instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        // Picks the Exp row with the highest rowid. 1000 is above every value the rounds write (0
        // to 11), so that player must lead the ladder.
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE statistics SET value = 1000 WHERE rowid = (SELECT MAX(rowid) FROM "
                               "statistics WHERE name = 'Exp')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    check("after a write by another connection");
    auto top = w->Handle("board.page", R"({"statistic":"Exp","start":0,"count":1})", "");
    EXPECT_EQ(json::parse(top.body).at(0).at("value"), 1000);
}

TEST(WorldLoad, ReadsRunBesideWritesAndEachCallerReadsItsOwnLastWrite) {
    TempDir dir;
    auto w = OpenWorld(dir.File("w.sqlite"));
    constexpr int kThreads = 12, kRounds = 150;
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while threads run; the rest is captured by
        // reference, which holds because every thread is joined before those variables go.
        threads.emplace_back([&, t] {
            const std::string ticket = Ticket(*w, "device-" + std::to_string(t));
            const std::string doc = "doc-" + std::to_string(t);
            for (int n = 1; n <= kRounds; ++n) {
                // No other thread writes this player's statistics or this document, so each read
                // has to return exactly n, the value written just before.
                bool ok =
                    w->Handle("stats.update", json{{"values", {{"Exp", n}}}}.dump(), ticket).error.code ==
                    ErrorCode::kNone;
                auto stats = w->Handle("stats.get", "{}", ticket);
                ok = ok && stats.error.code == ErrorCode::kNone &&
                     json::parse(stats.body).value("Exp", -1) == n;
                json write = {
                    {"op", "set"}, {"collection", "Scores"}, {"id", doc}, {"body", json{{"n", n}}.dump()}};
                ok = ok && w->Handle("doc.commit", json{{"writes", {write}}}.dump(), ticket).error.code ==
                               ErrorCode::kNone;
                auto read = w->Handle("doc.get", json{{"collection", "Scores"}, {"id", doc}}.dump(), "");
                // The document body is JSON text inside the JSON answer, hence the two parses. The
                // default -1 never equals n, which starts at 1, so a missing field counts as
                // wrong.
                ok = ok && read.error.code == ErrorCode::kNone &&
                     json::parse(json::parse(read.body).value("body", "{}")).value("n", -1) == n;
                auto board = w->Handle("board.page", R"({"statistic":"Exp","start":0,"count":100})", "");
                // Other threads are in the middle of their own rounds, so the number of rows isn't
                // fixed here; it can't be more than one for each of the 12 players.
                ok = ok && board.error.code == ErrorCode::kNone && json::parse(board.body).size() <= kThreads;
                if (!ok) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0) << "rounds in which a call failed or read an older value than its own last write";
    auto top = json::parse(w->Handle("board.page", R"({"statistic":"Exp","start":0,"count":100})", "").body);
    ASSERT_EQ(top.size(), static_cast<std::size_t>(kThreads));
    for (auto& row : top) EXPECT_EQ(row.at("value"), kRounds);
}

class Bounds : public Contract {};
BOPVEX_CONTRACT(Bounds);

// The catalogue as the game keeps it: one text of every level's entry, read, changed and written back
// whole in a transaction. This is about size, not speed: under the sanitizers on a busy machine one
// such transaction takes several seconds, so each call may take a minute.
TEST_P(Bounds, ACatalogueOfTenThousandLevelsIsWrittenAndReadBack) {
    const std::chrono::seconds limit(60);
    auto c = Player();
    // Runs one whole read, edit and write as a single transaction. The edit is captured by value,
    // so the transaction body holds its own copy and doesn't lean on this call's parameter.
    auto change = [&](const std::function<void(json&)>& edit) {
        return Wait<std::string>(
            [&](auto r) {
                c->RunTransaction(
                    [edit](Transaction& tx) {
                        // A missing document and a missing data field both become an empty object,
                        // so the edit has something to work on either way. The catalogue is JSON
                        // text inside a JSON field, so it is parsed twice and dumped twice.
                        json params = json::parse(tx.Get("maps", "listWithParams").value_or("{}"));
                        json data = json::parse(params.value("data", "{}"));
                        edit(data);
                        tx.Set("maps", "listWithParams", json{{"data", data.dump()}}.dump());
                        return std::string("written");
                    },
                    r);
            },
            limit);
    };
    auto grown = change([](json& data) {
        for (int i = 0; i < 10000; ++i) {
            // The last key, for i = 9999, is "online_mapLevel 9999 (by Maker 8)", since 9999 % 97
            // = 8. The edit and the check below use that key and must change with this formula.
            data["online_mapLevel " + std::to_string(i) + " (by Maker " + std::to_string(i % 97) + ")"] = {
                {"j", "Maker " + std::to_string(i % 97)},
                {"c", i % 500},
                {"d", 99999},
                {"e", 99999},
                {"b", i % 30},
                {"f", 12.5},
                {"g", nullptr},
                {"a", i % 700},
                {"h", i % 11},
                {"i", 0},
                {"k", "20261201120000"},
                {"l", "20261201120000"}};
        }
    });
    ASSERT_TRUE(grown.ok()) << grown.message();
    auto played = change([](json& data) { data["online_mapLevel 9999 (by Maker 8)"]["a"] = 1234567; });
    ASSERT_TRUE(played.ok()) << played.message();
    auto read = Wait<std::optional<std::string>>([&](auto r) { c->Get("maps", "listWithParams", r); }, limit);
    ASSERT_TRUE(read.ok() && *read.value);
    // Makes sure the document is as large as the test means it to be: 10000 entries at more than
    // 180 bytes each.
    EXPECT_GT((*read.value)->size(), std::size_t{1800000});
    json data = json::parse(json::parse(**read.value).at("data").get<std::string>());
    EXPECT_GE(data.size(), 10000u);
    EXPECT_EQ(data["online_mapLevel 9999 (by Maker 8)"]["a"], 1234567);
}

TEST_P(Bounds, ARequestOverItsBoundIsRefusedAndChangesNothing) {
    auto c = Player();
    ASSERT_EQ(Wait<Done>([&](auto r) { c->Set("Scores", "big", R"({"n":1})", false, r); }).code(),
              ErrorCode::kNone);
    // Quotes, which escaping doubles inside the request: the request is over its bound before any
    // document is looked at.
    const std::string body = json{{"n", 2}, {"text", std::string(World::kMaxRequest / 2, '"')}}.dump();
    // The server may answer before it has read the request and close the connection while the
    // client still sends, which the client sees as a lost connection: refused either way.
    const ErrorCode refused = Wait<Done>([&](auto r) { c->Set("Scores", "big", body, false, r); }).code();
    EXPECT_NE(refused, ErrorCode::kNone);
    auto kept = Wait<std::optional<std::string>>([&](auto r) { c->Get("Scores", "big", r); });
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value->value_or(""), R"({"n":1})");
}

}  // namespace
}  // namespace services::testing
