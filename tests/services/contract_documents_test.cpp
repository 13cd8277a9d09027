// Documents, transactions, ordering and level ownership, in both worlds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "contract.hpp"

namespace services::testing {
namespace {

using nlohmann::json;

class Documents : public Contract {
  protected:
    // There are two layers here: the outcome of the call, and the optional inside it that is empty
    // when the document does not exist. A missing document gives nullopt quietly, while a failed
    // call also marks the test as failed.
    std::optional<json> Read(WorldClient& c, const std::string& collection, const std::string& id) {
        auto r = Wait<std::optional<std::string>>([&](auto reply) { c.Get(collection, id, reply); });
        EXPECT_TRUE(r.ok());
        if (!r.ok() || !*r.value) return std::nullopt;
        return json::parse(**r.value);
    }
    // Returns the bare code, kNone on success, so that a test can expect a refusal as easily as a
    // success.
    ErrorCode Write(WorldClient& c, const std::string& collection, const std::string& id, const json& body,
                    bool merge = false) {
        return Wait<Done>([&](auto r) { c.Set(collection, id, body.dump(), merge, r); }).code();
    }
    ErrorCode Remove(WorldClient& c, const std::string& collection, const std::string& id) {
        return Wait<Done>([&](auto r) { c.Delete(collection, id, r); }).code();
    }
};
BOPVEX_CONTRACT(Documents);

TEST_P(Documents, SetMergeUpdateDeleteAndQueryWithIdsOfAnyCharacters) {
    auto c = Player();
    // The last id gives its length of 8, because a string built from the bare literal would stop
    // at the zero byte and become "nul".
    const std::string ids[] = {"plain",
                               "online_mapA (by B)",
                               "../../etc/passwd",
                               "'; DROP TABLE documents; --",
                               "sl/ash\\back",
                               "ünï ☃",
                               std::string("nul\0byte", 8)};
    for (const auto& id : ids) {
        ASSERT_EQ(Write(*c, "Scores", id, {{"Tries", 1}, {"Creator", "ann"}}), ErrorCode::kNone) << id;
        // The merge names only Likes; Tries and Creator from the first write must survive it.
        ASSERT_EQ(Write(*c, "Scores", id, {{"Likes", 2}}, true), ErrorCode::kNone);
        EXPECT_EQ(Read(*c, "Scores", id), (json{{"Tries", 1}, {"Creator", "ann"}, {"Likes", 2}})) << id;
    }
    EXPECT_EQ(Wait<Done>([&](auto r) { c->Update("Scores", "plain", R"({"Tries":5})", r); }).code(),
              ErrorCode::kNone);
    EXPECT_EQ(Read(*c, "Scores", "plain")->at("Tries"), 5);
    // Update changes documents that exist and does not create them, so this id must still be
    // absent afterwards.
    EXPECT_EQ(Wait<Done>([&](auto r) { c->Update("Scores", "missing", R"({"Tries":5})", r); }).code(),
              ErrorCode::kNotFound);
    EXPECT_FALSE(Read(*c, "Scores", "missing"));

    // The value to match is JSON text: 5 is a number here, and the string below carries its own
    // quotes. After the update only "plain" has Tries at 5, the other ids still have 1.
    auto found = Wait<std::vector<Document>>([&](auto r) { c->Query("Scores", "Tries", "5", r); });
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.value->size(), 1u);
    EXPECT_EQ(found.value->front().id, "plain");
    EXPECT_EQ(Wait<std::vector<Document>>([&](auto r) {
                  c->Query("Scores", "Creator", R"("ann")", r);
              }).value->size(),
              std::size(ids));

    // ids[3] is the one with a quote and a statement inside; deleting it must remove that one
    // document and no more.
    EXPECT_EQ(Remove(*c, "Scores", ids[3]), ErrorCode::kNone);
    EXPECT_FALSE(Read(*c, "Scores", ids[3]));
    EXPECT_TRUE(Read(*c, "Scores", "plain")) << "a hostile id touched nothing else";
}

TEST_P(Documents, ListGivesEveryDocumentOfACollectionByIdHoweverManyPagesItTakes) {
    auto c = Player();
    auto list = [&](const std::string& collection) {
        auto r = Wait<std::vector<Document>>([&](auto reply) { c->List(collection, reply); });
        EXPECT_TRUE(r.ok()) << collection;
        return r.value.value_or(std::vector<Document>());
    };

    // Ids of any characters, and bodies large enough that no one answer holds them all.
    std::map<std::string, json> written;
    for (const std::string& id : {std::string("plain"), std::string("../../etc/passwd"), std::string("ünï ☃"),
                                  std::string("nul\0byte", 8), std::string("online_mapA (by B)")}) {
        written[id] = {{"Creator", id}, {"TriesKey", 3}};
    }
    // Four bodies of 300000 characters make 1.2 million in all. Each is filled with its own
    // letter, a to d, so bodies swapped between ids would show.
    for (int i = 0; i < 4; ++i) written["big" + std::to_string(i)] = {{"pad", std::string(300000, 'a' + i)}};
    for (const auto& [id, body] : written) ASSERT_EQ(Write(*c, "Notes", id, body), ErrorCode::kNone) << id;
    ASSERT_EQ(Write(*c, "Notes", "gone", {{"n", 1}}), ErrorCode::kNone);
    ASSERT_EQ(Remove(*c, "Notes", "gone"), ErrorCode::kNone);
    ASSERT_EQ(Write(*c, "Other", "plain", {{"n", 1}}), ErrorCode::kNone);

    std::vector<Document> notes = list("Notes");
    ASSERT_EQ(notes.size(), written.size()) << "a deleted document and other collections stay out";
    // A std::map walks its string keys in byte order, and the list must come in that same order,
    // so the two can be stepped through side by side.
    auto expected = written.begin();
    for (const Document& d : notes) {
        EXPECT_EQ(d.collection, "Notes");
        EXPECT_EQ(d.id, expected->first) << "by id";
        EXPECT_EQ(json::parse(d.json), expected->second) << d.id;
        ++expected;
    }

    // More documents than one answer holds, written 64 to a commit.
    static constexpr int kMany = 1100;
    // 1100 documents make 17 full commits of 64, which is 1088, and a last one of 12; std::min
    // keeps that last one from running past the end.
    for (int from = 0; from < kMany; from += 64) {
        auto r = Wait<std::string>([&](auto reply) {
            c->RunTransaction(
                [from](Transaction& tx) {
                    for (int i = from; i < std::min(from + 64, kMany); ++i) {
                        char id[16];
                        // The zero padding makes text order equal number order: n00002 comes
                        // before n00010, while n2 would come after n10. The check of many[i]
                        // against i rests on this.
                        std::snprintf(id, sizeof id, "n%05d", i);
                        tx.Set("Many", id, json{{"i", i}}.dump());
                    }
                    return std::string();
                },
                reply);
        });
        // Each commit is waited for and checked, so a failed batch stops the test here and not at
        // the count.
        ASSERT_TRUE(r.ok());
    }
    std::vector<Document> many = list("Many");
    ASSERT_EQ(many.size(), static_cast<size_t>(kMany));
    for (int i = 0; i < kMany; ++i) EXPECT_EQ(json::parse(many[i].json).at("i"), i);

    EXPECT_TRUE(list("Nothing here").empty());
    // A deleted level keeps a marker of its owner, which is no document.
    ASSERT_EQ(Write(*c, "maps", "online_mapGone (by Ann)", {{"Map", "{}"}}), ErrorCode::kNone);
    ASSERT_EQ(Remove(*c, "maps", "online_mapGone (by Ann)"), ErrorCode::kNone);
    for (const Document& d : list("maps")) EXPECT_NE(d.id, "online_mapGone (by Ann)");
}

TEST_P(Documents, BadInputIsRefusedAndChangesNothing) {
    auto c = Player();
    ASSERT_EQ(Write(*c, "Scores", "s", {{"Tries", 1}}), ErrorCode::kNone);
    // Three rows aim at the existing document "s", which is read back at the end to show that it
    // kept its value. The huge body is kMaxDocument letters plus the eight characters around them,
    // so it is just over the limit.
    struct Case {
        const char* what;
        std::string collection, id, body;
    } cases[] = {
        {"not an object", "Scores", "s", "[1,2]"},
        {"not JSON", "Scores", "s", "{\"Tries\":"},
        {"empty id", "Scores", "", "{}"},
        {"long id", "Scores", std::string(600, 'x'), "{}"},
        {"huge body", "Scores", "s", "{\"x\":\"" + std::string(World::kMaxDocument, 'a') + "\"}"},
    };
    for (const auto& k : cases) {
        auto code = Wait<Done>([&](auto r) { c->Set(k.collection, k.id, k.body, false, r); }).code();
        EXPECT_EQ(code, ErrorCode::kInvalidInput) << k.what;
    }
    EXPECT_EQ(Read(*c, "Scores", "s"), (json{{"Tries", 1}}));
}

TEST_P(Documents, TwoPlayersSeeEachOthersLevels) {
    auto ann = Player();
    ASSERT_EQ(Write(*ann, "maps", "online_mapHop (by Ann)", {{"Map", "{}"}}), ErrorCode::kNone);
    auto bob = Player();
    EXPECT_EQ(Read(*bob, "maps", "online_mapHop (by Ann)"), (json{{"Map", "{}"}}));
    // The catalogue is an ordinary document whose "data" field is a string with JSON inside, so it
    // is parsed once by Read and once more here.
    auto catalogue = Read(*bob, "maps", "listWithParams");
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(
        json::parse(catalogue->at("data").get<std::string>()).contains("online_mapFirst Hop (by Bopvex)"));
}

TEST_P(Documents, OneClientsWritesLandInTheOrderIssuedEvenWhenAnswersCross) {
    auto c = Player();
    ServiceFaults faults;
    faults.reorder = std::chrono::milliseconds(20);
    c->SetFaults(faults);
    auto life = MakeLifetime();
    int answered = 0;
    std::vector<int> order;
    // All thirty writes are issued without waiting for an answer. Errors are counted too, so a
    // failed write cannot leave the wait below hanging until its limit.
    for (int i = 0; i < 30; ++i) {
        c->Set("Scores", "ordered", json{{"n", i}}.dump(), false,
               {life, [&, i](const Done&) { ++answered, order.push_back(i); },
                [&](const Error&) { ++answered; }});
    }
    ASSERT_TRUE(PumpUntil(backing->queue, [&] { return answered == 30; }));
    // Guards the test itself: if the answers came back in order, the final read would say nothing
    // about crossed answers.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()))
        << "the faults should have reordered the answers";
    c->SetFaults({});
    // The write issued last, n = 29, must be the one that stays, whatever order the answers took.
    EXPECT_EQ(Read(*c, "Scores", "ordered"), (json{{"n", 29}}));
}

TEST_P(Documents, SixteenClientsIncrementingInTransactionsLoseNoCount) {
    constexpr int kClients = 16, kEach = 8;
    std::vector<std::unique_ptr<WorldClient>> clients;
    for (int i = 0; i < kClients; ++i) clients.push_back(Player());
    auto life = MakeLifetime();
    int done = 0, failed = 0;
    for (auto& c : clients) {
        // Every client starts its eight transactions before any answer is waited for, so they
        // compete for the same counter.
        for (int k = 0; k < kEach; ++k) {
            c->RunTransaction(
                [](Transaction& tx) {
                    // The count is read inside the transaction, and a missing document counts as
                    // 0. If two bodies both read 5 and both committed 6, one step would be lost
                    // and the total would end below 16 * 8 = 128. The body uses nothing but tx, so
                    // running it again on a conflict does no harm.
                    auto doc = tx.Get("Scores", "counter");
                    int n = doc ? json::parse(*doc).value("n", 0) : 0;
                    tx.Set("Scores", "counter", json{{"n", n + 1}}.dump());
                    return std::to_string(n + 1);
                },
                {life, [&](const std::string&) { ++done; }, [&](const Error&) { ++failed; }});
        }
    }
    ASSERT_TRUE(PumpUntil(
        backing->queue, [&] { return done + failed == kClients * kEach; }, 120000));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Read(*clients[0], "Scores", "counter"), (json{{"n", kClients * kEach}}));
}

TEST_P(Documents, ATransactionBodyThatThrowsWritesNothing) {
    auto c = Player();
    auto r = Wait<std::string>([&](auto reply) {
        c->RunTransaction(
            [](Transaction& tx) -> std::string {
                // The write comes before the throw, so the later read shows that it was dropped
                // with the transaction. The thrown Error reaches the caller with its code and text
                // intact.
                tx.Set("Scores", "aborted", "{}");
                throw Error{ErrorCode::kInvalidInput, "no entry for this level"};
            },
            reply);
    });
    EXPECT_EQ(r.code(), ErrorCode::kInvalidInput);
    EXPECT_EQ(r.message(), "no entry for this level");
    EXPECT_FALSE(Read(*c, "Scores", "aborted"));
}

// The catalogue as the game writes it: one packed field holding an object of entries.
json Catalogue(const json& entries) {
    // dump() makes the entries a string and not a nested object; no entries at all give
    // {"data":"{}"}.
    return {{"data", entries.dump()}};
}

// A starter level's rate is the same in the catalogue (its list rows) and in its Scores
// document (its information screen).
TEST_P(Documents, AStarterLevelsScoresCarryTheCataloguesCounters) {
    const auto seed = dir.path() / "seed";
    std::filesystem::create_directories(seed / "levels");
    // The counts are all different, and 150 = 30 + 120, so a counter copied into the wrong field
    // fails the checks below.
    const json hill = {{"MetaData", {{"LevelName", "Hill"}, {"CreatorName", "Bopvex"}}},
                       {"results", {{"plays", 150}, {"wins", 30}, {"fails", 120}}}};
    std::FILE* file = std::fopen((seed / "levels" / "hill.json").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(hill.dump().c_str(), file);
    // Closing writes the buffered text out; the new backing must find the complete file when it
    // starts.
    std::fclose(file);
    std::filesystem::create_directories(dir.path() / "seeded");
    // Replaces the backing made in SetUp. The new one is built before the old one is destroyed, so
    // it gets a directory of its own, where no earlier world is stored.
    backing = MakeBacking(GetParam(), (dir.path() / "seeded").string(), seed.string());

    auto ann = Player();
    // The id is put together from the seed file's level and creator names, Hill and Bopvex.
    const std::string id = "online_mapHill (by Bopvex)";
    const auto entries = json::parse(Read(*ann, "maps", "listWithParams")->at("data").get<std::string>());
    ASSERT_TRUE(entries.contains(id));
    EXPECT_EQ(entries[id].value("a", 0), 150);
    const auto scores = Read(*ann, "Scores", id);
    ASSERT_TRUE(scores.has_value());
    EXPECT_EQ(scores->value("TriesKey", 0), 150);
    EXPECT_EQ(scores->value("SucessfulTriesKey", 0), 30);
    EXPECT_EQ(scores->value("FailTriesKey", 0), 120);
}

TEST_P(Documents, ALevelBelongsToTheAccountThatFirstUploadedIt) {
    const std::string level = "online_mapHop (by Ann)";
    auto ann = Player();
    auto bob = Player();
    ASSERT_EQ(Write(*ann, "maps", level, {{"Map", "v1"}}), ErrorCode::kNone);
    // Storing a level and listing it are two writes: the client reads the whole catalogue, adds
    // its entry and writes everything back. Since all players write this one document, rights have
    // to be judged entry by entry.
    auto entries = json::parse(Read(*ann, "maps", "listWithParams")->at("data").get<std::string>());
    entries[level] = {{"j", "Ann"}, {"a", 0}, {"l", "20260101000000"}};
    ASSERT_EQ(Write(*ann, "maps", "listWithParams", Catalogue(entries)), ErrorCode::kNone);

    // Bob may neither replace nor delete the level, nor remove or re-version its entry...
    EXPECT_EQ(Write(*bob, "maps", level, {{"Map", "stolen"}}), ErrorCode::kNotAuthorized);
    EXPECT_EQ(Remove(*bob, "maps", level), ErrorCode::kNotAuthorized);
    // Each attempt starts from a copy of the accepted entries and changes one thing, so a refusal
    // can have only that cause.
    json without = entries;
    without.erase(level);
    EXPECT_EQ(Write(*bob, "maps", "listWithParams", Catalogue(without)), ErrorCode::kNotAuthorized);
    json reversioned = entries;
    reversioned[level]["l"] = "20270101000000";
    EXPECT_EQ(Write(*bob, "maps", "listWithParams", Catalogue(reversioned)), ErrorCode::kNotAuthorized);
    // Ann owns an entry in this catalogue, but that gives her no right over the others.
    json seeded_removed = entries;
    seeded_removed.erase("online_mapFirst Hop (by Bopvex)");
    EXPECT_EQ(Write(*ann, "maps", "listWithParams", Catalogue(seeded_removed)), ErrorCode::kNotAuthorized)
        << "starter levels are the operator's";
    // ...nor hand in a catalogue that does not parse.
    EXPECT_EQ(Write(*bob, "maps", "listWithParams", {{"data", "{broken"}}), ErrorCode::kInvalidInput);
    // This text does parse, but the entry is a number where an object belongs, and it is refused
    // in the same way.
    EXPECT_EQ(Write(*bob, "maps", "listWithParams", {{"data", R"({"x":5})"}}), ErrorCode::kInvalidInput);
    EXPECT_EQ(Read(*bob, "maps", level), (json{{"Map", "v1"}}));
    // After all the refusals the catalogue must equal the accepted one in full, so no attempt was
    // applied in part.
    EXPECT_EQ(json::parse(Read(*bob, "maps", "listWithParams")->at("data").get<std::string>()), entries);

    // Counting a play is everyone's right.
    json played = entries;
    // Only the play count differs from the stored entry, which is why Bob's write passes here.
    played[level]["a"] = 1;
    EXPECT_EQ(Write(*bob, "maps", "listWithParams", Catalogue(played)), ErrorCode::kNone);

    // The uploader re-versions and deletes; a deleted level's id stays theirs.
    played[level]["l"] = "20270101000000";
    // The entries already include Bob's counted play, so the version is the only change in this
    // write.
    EXPECT_EQ(Write(*ann, "maps", "listWithParams", Catalogue(played)), ErrorCode::kNone);
    EXPECT_EQ(Remove(*ann, "maps", level), ErrorCode::kNone);
    EXPECT_FALSE(Read(*ann, "maps", level));
    // The level is gone, but its id is not free: Bob is still refused, and Ann can upload under it
    // again.
    EXPECT_EQ(Write(*bob, "maps", level, {{"Map", "mine now?"}}), ErrorCode::kNotAuthorized);
    EXPECT_EQ(Write(*ann, "maps", level, {{"Map", "v2"}}), ErrorCode::kNone);
}

TEST_P(Documents, ADroppedOwnerIsNeverCalledAndFaultsFailWithoutWriting) {
    auto c = Player();
    bool called = false;
    {
        // The lifetime ends with this block, before the queue is pumped, so the answer finds its
        // owner gone.
        auto life = MakeLifetime();
        c->Get("Scores", "x",
               {life, [&](const auto&) { called = true; }, [&](const Error&) { called = true; }});
    }
    // Gives the answer time to reach the queue. Without the pause the pump could find nothing to
    // deliver, and the check would pass without testing anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    backing->queue.Pump();
    EXPECT_FALSE(called);

    ServiceFaults faults;
    faults.always_fail = true;
    c->SetFaults(faults);
    EXPECT_EQ(Write(*c, "Scores", "faulty", {{"n", 1}}), ErrorCode::kUnavailable);
    faults = {};
    faults.delay = std::chrono::milliseconds(150);
    c->SetFaults(faults);
    auto start = std::chrono::steady_clock::now();
    // One read checks two things: the document is absent, so the failed write stored nothing, and
    // the call takes at least the 150 ms delay.
    EXPECT_FALSE(Read(*c, "Scores", "faulty"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

}  // namespace
}  // namespace services::testing
