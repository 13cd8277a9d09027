// The cloud level service against a real in-process world: start-up, downloads and the cache,
// publishing, play counters, votes and deleting.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cloud_world.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/save_manager.hpp"

namespace {

using game::CatalogueValue;
using game::Level;
using game::LevelCloud;
using online_test::CloudWorld;
using Ids = std::vector<std::string>;

// A filled id list stands for a finished read. This works only in worlds that have levels: in an
// empty one it would stay false even after a successful read.
bool CatalogueLoaded() {
    return !LevelCloud::onlineMapNames().empty();
}

TEST(CloudStartup, ReadsTheCatalogueAndTheStoryLists) {
    CloudWorld world;
    ASSERT_TRUE(world.RunUntil([] { return CatalogueLoaded() && !LevelCloud::storyLevelNames.empty(); }));
    // The online ids come out in the reverse of the story order, so the two lists need their own
    // expectations.
    EXPECT_EQ(LevelCloud::onlineMapNames(), (Ids{CloudWorld::kTwoSteps, CloudWorld::kFirstHop}));
    EXPECT_EQ(LevelCloud::storyLevelNames, (Ids{CloudWorld::kFirstHop, CloudWorld::kTwoSteps}));
    EXPECT_EQ(LevelCloud::storyLevelTexts.size(), 2u);
    EXPECT_EQ(LevelCloud::challengeMapNames, (Ids{CloudWorld::kFirstHop}));
}

TEST(CloudStartup, AFailedReadIsTriedAgain) {
    services::ServiceFaults down;
    down.always_fail = true;
    // The faults go in with the constructor, so that the very first read already fails.
    CloudWorld world(down);
    world.Settle();
    EXPECT_FALSE(CatalogueLoaded());
    world.client->SetFaults({});
    // Nothing here asks for a new read: once the faults are gone, running the world must be enough
    // for the client to try again by itself.
    EXPECT_TRUE(world.RunUntil([] { return CatalogueLoaded() && !LevelCloud::storyLevelNames.empty(); }));
}

// Fetches the level; says whether the answer came before the call returned.
struct Fetch {
    std::optional<Level> level;
    bool failed = false, answeredAtOnce = false;
};

// Turns the two callbacks of GetOnlineLevel into one value that a test can inspect. With force
// set, the scores must come fresh from the cloud even when the client already holds some.
Fetch Get(CloudWorld& world, const std::string& id, bool force = false) {
    Fetch fetch;
    LevelCloud::GetOnlineLevel(
        id, [&](const Level& level) { fetch.level = level; }, force, [&] { fetch.failed = true; },
        world.life);
    // Read before the world runs again, so it is true only if the success callback was called
    // inside GetOnlineLevel itself, as it is for a cached level.
    fetch.answeredAtOnce = fetch.level.has_value();
    world.RunUntil([&] { return fetch.level || fetch.failed; }, 2);
    return fetch;
}

// Gives each test its own world whose catalogue has already been read. If that read never arrives,
// the assertion in SetUp keeps the test body from running.
class CloudDownloads : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.RunUntil(CatalogueLoaded)); }
    std::filesystem::path CacheFile(const std::string& id) {
        return world.Folder() / "WebLevels" / (id + ".json");
    }
    CloudWorld world;
};

TEST_F(CloudDownloads, AFetchedLevelIsServedFromTheCacheWhileItsVersionHolds) {
    Fetch first = Get(world, CloudWorld::kFirstHop);
    ASSERT_TRUE(first.level);
    EXPECT_FALSE(first.answeredAtOnce);
    EXPECT_EQ(first.level->MetaData.LevelName, "First Hop");
    EXPECT_TRUE(std::filesystem::exists(CacheFile(CloudWorld::kFirstHop)));
    // Next to the file, the preferences keep the version it was saved under. It has to equal the
    // catalogue's date for the level, since that comparison decides whether the copy may still be
    // used.
    EXPECT_EQ(
        engine::Preferences::Shared().GetString(std::string("online_map_cached_") + CloudWorld::kFirstHop),
        LevelCloud::Lists().onlineMapLevelsUpdatedDate.at(CloudWorld::kFirstHop));

    // Offline now: the cached copy and the held scores still answer, before the call returns.
    services::ServiceFaults down;
    down.always_fail = true;
    world.client->SetFaults(down);
    Fetch again = Get(world, CloudWorld::kFirstHop);
    EXPECT_TRUE(again.answeredAtOnce);

    // Fresh scores cannot be had offline: the caller is told.
    EXPECT_TRUE(Get(world, CloudWorld::kFirstHop, true).failed);
}

// Damages the cached copy in two ways, first its remembered version and then its content. Either
// one must lead to a download, which shows as an answer that does not come at once.
TEST_F(CloudDownloads, AStaleOrCorruptCopyIsDownloadedAgain) {
    ASSERT_TRUE(Get(world, CloudWorld::kFirstHop).level);
    for (const char* damage : {"version", "file"}) {
        if (std::string(damage) == "version") {
            // Any date other than the catalogue's makes the copy stale; the file itself is left
            // intact.
            LevelCloud::onlineMapLevelsUpdatedDateCached[CloudWorld::kFirstHop] = "19990101000000";
        } else {
            // The stream is a temporary, so it is closed at the end of this statement and the
            // broken text is on disk before the fetch.
            std::ofstream(CacheFile(CloudWorld::kFirstHop)) << "{not a level";
        }
        Fetch fetch = Get(world, CloudWorld::kFirstHop);
        ASSERT_TRUE(fetch.level) << damage;
        EXPECT_FALSE(fetch.answeredAtOnce) << damage;
        // Loading throws on a text that is no level, so this shows that the download also replaced
        // the broken file and did not just hand over the level.
        EXPECT_NO_THROW(game::SaveManager::LoadOnlineLevel(CloudWorld::kFirstHop)) << damage;
    }
}

TEST_F(CloudDownloads, MissingOrUnreachableLevelsCallTheErrorHandler) {
    // Here the service answers but has no such level; below, the level exists but cannot be
    // reached, and this test has not cached it before.
    EXPECT_TRUE(Get(world, "online_mapNowhere (by Nobody)").failed);
    services::ServiceFaults down;
    down.always_fail = true;
    world.client->SetFaults(down);
    EXPECT_TRUE(Get(world, CloudWorld::kTwoSteps).failed);
}

TEST_F(CloudDownloads, ALevelThatCannotBeCachedStillPlays) {
    // A plain file takes the folder's name, so nothing can be stored beneath it. The failed save
    // must not turn a successful download into an error.
    std::ofstream(world.Folder() / "WebLevels") << "a file where the cache folder should be";
    EXPECT_TRUE(Get(world, CloudWorld::kTwoSteps).level);
}

TEST_F(CloudDownloads, CachedDifficultyComesFromHeldScoresOnly) {
    // For an id without held scores the result is a blank level, not the one passed in: the name
    // "x" is gone. For a known id the passed level comes back with its results filled in.
    EXPECT_EQ(
        LevelCloud::ReadCachedDifficulty("online_mapNowhere (by Nobody)", Level("x", "y")).MetaData.LevelName,
        "");
    Level read = LevelCloud::ReadCachedDifficulty(CloudWorld::kFirstHop, Level("x", "y"));
    EXPECT_EQ(read.MetaData.LevelName, "x");
    EXPECT_EQ(read.results.JumpBestScore, 99999);  // no record yet
}

class CloudPublishing : public CloudDownloads {
  protected:
    // Publishes a level through the same static slot and call as the game does. The creator given
    // here is deliberately wrong, as the upload has to replace it with the signed-in player's
    // name. The returned id is built from the level name and that player.
    std::string Upload() {
        game::LevelBuilder::_LevelForBuild = Level("My Jump", "someone else");
        bool shared = false;
        LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
        EXPECT_TRUE(world.RunUntil([&] { return shared; }));
        world.Settle();
        return "online_mapMy Jump (by Ann)";
    }
    // The place in the catalogue's own order. SIZE_MAX marks a missing id and can never equal a
    // real place.
    size_t Position(const game::Catalogue& c, const std::string& id) {
        for (size_t i = 0; i < c.Size(); ++i) {
            if (c.Items()[i].first == id) return i;
        }
        return SIZE_MAX;
    }
};

TEST_F(CloudPublishing, UploadStoresTheLevelUnderThePlayersName) {
    const std::string id = Upload();
    game::Catalogue cloud = world.CloudCatalogue();
    // The two starter levels hold places 0 and 1, so a new one is appended at 2. In the client's
    // list of names the same level stands first.
    EXPECT_EQ(Position(cloud, id), 2u);
    EXPECT_EQ(cloud.Find(id)->Find("j")->AsText(), "Ann");
    // A fresh Scores document holds the creator alone; counters and records are absent, and the
    // reading rules supply their defaults.
    EXPECT_EQ(world.CloudScores(id).Write(), R"({"Creator":"Ann"})");
    // The level is stored as a text inside the JSON document, so it takes one parse for the
    // document and another for the level. The id list below is nested in the same way.
    auto map = nlohmann::json::parse(*world.Read("maps", id));
    Level stored = game::level_document::Read(map["Map"].get<std::string>());
    EXPECT_EQ(stored.MetaData.CreatorName, "Ann");
    EXPECT_EQ(stored.MetaData.ID, id);
    EXPECT_EQ(LevelCloud::onlineMapNames().front(), id);
    EXPECT_EQ(LevelCloud::mediumMapNames().front(), id);
    auto list = nlohmann::json::parse(
        nlohmann::json::parse(*world.Read("maps", "list"))["onlineMapsList"].get<std::string>());
    EXPECT_EQ(list.back(), id);
}

// The player hears of success only once every write has succeeded; an upload needs a display
// name, and one asked for before the catalogue has been read waits for it.
TEST(CloudUpload, SuccessOnlyWhenEveryWriteSucceeded) {
    // The false keeps the manager from starting, so no catalogue read begins until StartManager is
    // called.
    CloudWorld world({}, false);
    game::LevelBuilder::_LevelForBuild = Level("Early Bird", "");
    std::vector<bool> told;
    LevelCloud::ShareOnline([&](bool ok) { told.push_back(ok); });
    world.Settle();
    EXPECT_TRUE(told.empty()) << "the upload waits for the catalogue";
    world.StartManager();
    ASSERT_TRUE(world.RunUntil([&] { return !told.empty(); }));
    world.Settle();
    // Comparing the whole list checks the number of calls too: the callback must run exactly once,
    // however many writes the upload makes.
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_TRUE(world.CloudCatalogue().Contains("online_mapEarly Bird (by Ann)"));
    EXPECT_EQ(world.CloudCatalogue().Find("online_mapEarly Bird (by Ann)")->Find("d")->AsInt(), 99999);

    game::BackendController::PlayerInfo::Data().DisplayName = "";
    told.clear();
    LevelCloud::ShareOnline([&](bool ok) { told.push_back(ok); });
    // Checked without running the world: the refusal has to come before ShareOnline returns.
    EXPECT_EQ(told, (std::vector<bool>{false})) << "no display name, no creator";

    game::BackendController::PlayerInfo::Data().DisplayName = "Ann";
    services::ServiceFaults down;
    down.always_fail = true;
    world.client->SetFaults(down);
    told.clear();
    game::LevelBuilder::_LevelForBuild = Level("Lost Upload", "");
    LevelCloud::ShareOnline([&](bool ok) { told.push_back(ok); });
    ASSERT_TRUE(world.RunUntil([&] { return !told.empty(); }));
    world.Settle();
    // With every request failing there is still one single report, and it is false.
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

// The catalogue entry and the Scores document carry the same facts under different keys, a for
// TriesKey, b for SucessfulTriesKey and c for FailTriesKey, and each needs its own update. Counts
// are sent as steps to add, so two updates with a at 1 give 2 plays. Times and owners are sent as
// values.
TEST_F(CloudPublishing, PlaysAndRecordsCountInBothDocuments) {
    const std::string id = Upload();
    LevelCloud::UpdateCommonLevelsInfoCollection(
        id, {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}});
    LevelCloud::UpdateSingleLevelInfoDocument(
        id, {{"TriesKey", CatalogueValue::Int(1)}, {"FailTriesKey", CatalogueValue::Int(1)}});
    LevelCloud::UpdateCommonLevelsInfoCollection(id, {{"a", CatalogueValue::Int(1)},
                                                      {"b", CatalogueValue::Int(1)},
                                                      {"f", CatalogueValue::Number(12.5)},
                                                      {"g", CatalogueValue::Text("Ann")}});
    LevelCloud::UpdateSingleLevelInfoDocument(id, {{"TriesKey", CatalogueValue::Int(1)},
                                                   {"SucessfulTriesKey", CatalogueValue::Int(1)},
                                                   {"TimeBestKey", CatalogueValue::Number(12.5)},
                                                   {"TimeBestScore_Owner", CatalogueValue::Text("Ann")}});
    // None of the four updates was waited for, so they overlap on the same two documents, and
    // still no step may be lost.
    world.Settle();

    Level fromEntry = LevelCloud::ReadDictionaryToMap(Level(), *world.CloudCatalogue().Find(id));
    Level fromScores = LevelCloud::ReadDocumentToMap(Level(), world.CloudScores(id));
    for (const Level& level : {fromEntry, fromScores}) {
        EXPECT_EQ(level.results.plays, 2);
        EXPECT_EQ(level.results.wins, 1);
        EXPECT_EQ(level.results.fails, 1);
        EXPECT_FLOAT_EQ(level.results.TimeBestScore, 12.5f);
        EXPECT_EQ(level.results.TimeBestScore_Owner, "Ann");
    }
    // The client's own view was re-read and edited by the same transactions.
    EXPECT_EQ(LevelCloud::ReadCachedDifficulty(id, Level()).results.plays, 2);

    // Votes: one like; taking back a dislike that was never given stays at 0.
    EXPECT_EQ(LevelCloud::Scores::Like(id, true), 0);
    LevelCloud::Scores::DisLike(id, false);
    // A vote touches the Scores document and the catalogue entry, so the world gets two rounds
    // before both are checked.
    world.Settle();
    world.Settle();
    EXPECT_EQ(world.CloudScores(id).Find("LikeKey")->AsInt(), 1);
    // The key exists although nothing was ever disliked: a step below zero is held at 0 and still
    // written.
    EXPECT_EQ(world.CloudScores(id).Find("DisLikeKey")->AsInt(), 0);
    EXPECT_EQ(world.CloudCatalogue().Find(id)->Find("h")->AsInt(), 1);

    // Stays empty until the callback has run, which tells "no answer yet" apart from an answer
    // with zero levels.
    std::optional<std::pair<size_t, game::Rating>> totals;
    LevelCloud::Creator::GetCreatedMapsRates("Ann", [&](std::vector<game::Results> r, game::Rating rating) {
        totals = {{r.size(), rating}};
    });
    ASSERT_TRUE(world.RunUntil([&] { return totals.has_value(); }));
    EXPECT_EQ(totals->first, 1u);
    EXPECT_EQ(totals->second, (game::Rating{1, 0}));
}

// Records are compared with what the cloud holds when the transaction runs, not with what the
// player's copy showed: a worse record sent later never replaces a better one, and the owner of
// the best time moves only with the time.
TEST_F(CloudPublishing, RecordsAreComparedInsideTheTransaction) {
    const std::string id = Upload();
    struct Win {
        double time;
        int jumps, groundJumps;
        const char* player;
    };
    struct Best {
        double time;
        int jumps, groundJumps;
        const char* owner;
    };
    // The rows build on each other: "after" is the state left by this win and all those before it,
    // so their order matters. In the second row 25.0 does not beat 20.0 and 4 does not beat 2, but
    // 3 jumps beat 5.
    struct Case {
        Win win;
        Best after;
    };
    const Case cases[] = {
        {{20.0, 5, 2, "Ann"}, {20.0, 5, 2, "Ann"}},  // the first win sets every record
        {{25.0, 3, 4, "Bo"}, {20.0, 3, 2, "Ann"}},   // fewer jumps only: the time keeps its owner
        {{10.0, 9, 1, "Cy"}, {10.0, 3, 1, "Cy"}},    // a better time takes its owner along
        {{10.0, 3, 1, "Di"}, {10.0, 3, 1, "Cy"}},    // equal is no record
    };
    for (const Case& c : cases) {
        // As if each player's copy still showed no records: everything is offered.
        LevelCloud::UpdateCommonLevelsInfoCollection(id, {{"f", CatalogueValue::Number(c.win.time)},
                                                          {"g", CatalogueValue::Text(c.win.player)},
                                                          {"d", CatalogueValue::Int(c.win.jumps)},
                                                          {"a", CatalogueValue::Int(1)},
                                                          {"b", CatalogueValue::Int(1)},
                                                          {"e", CatalogueValue::Int(c.win.groundJumps)}});
        LevelCloud::UpdateSingleLevelInfoDocument(
            id, {{"TimeBestKey", CatalogueValue::Number(c.win.time)},
                 {"TimeBestScore_Owner", CatalogueValue::Text(c.win.player)},
                 {"JumpBestKey", CatalogueValue::Int(c.win.jumps)},
                 {"TriesKey", CatalogueValue::Int(1)},
                 {"SucessfulTriesKey", CatalogueValue::Int(1)},
                 {"JumpLandBestKey", CatalogueValue::Int(c.win.groundJumps)}});
        // Each row must be finished before the next is sent, or the check would see a mixture of
        // two wins.
        world.Settle();
        Level fromEntry = LevelCloud::ReadDictionaryToMap(Level(), *world.CloudCatalogue().Find(id));
        Level fromScores = LevelCloud::ReadDocumentToMap(Level(), world.CloudScores(id));
        for (const Level& level : {fromEntry, fromScores}) {
            EXPECT_FLOAT_EQ(level.results.TimeBestScore, static_cast<float>(c.after.time)) << c.win.player;
            EXPECT_EQ(level.results.TimeBestScore_Owner, c.after.owner) << c.win.player;
            EXPECT_EQ(level.results.JumpBestScore, c.after.jumps) << c.win.player;
            EXPECT_EQ(level.results.JumpLandBestScore, c.after.groundJumps) << c.win.player;
        }
    }
    // Counters add up whether or not a record fell: the fourth win changed no record but is
    // counted like the others.
    EXPECT_EQ(LevelCloud::ReadDocumentToMap(Level(), world.CloudScores(id)).results.wins, 4);
}

TEST_F(CloudPublishing, UploadingAgainKeepsThePlaceAndStartsTheScoresAfresh) {
    const std::string id = Upload();
    // Gives the old upload some plays, so that a return to 0 after the second upload can be seen.
    LevelCloud::UpdateCommonLevelsInfoCollection(
        id, {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}});
    LevelCloud::UpdateSingleLevelInfoDocument(id, {{"TriesKey", CatalogueValue::Int(1)}});
    world.Settle();
    const std::string firstVersion = world.CloudCatalogue().Find(id)->Find("l")->AsText();

    // Two uploads moments apart could get the same date. The fixed clock makes the second version
    // certainly different, which is what makes cached copies of the old level stale.
    game::catalogueClock = [] { return std::string("20991231235959"); };
    Upload();
    game::catalogueClock = nullptr;
    game::Catalogue cloud = world.CloudCatalogue();
    EXPECT_EQ(Position(cloud, id), 2u);
    EXPECT_EQ(cloud.Find(id)->Find("a")->AsInt(), 0);
    EXPECT_EQ(cloud.Find(id)->Find("l")->AsText(), "20991231235959");
    EXPECT_NE(firstVersion, "20991231235959");
    // The old TriesKey is gone: the second upload replaces the Scores document and does not merge
    // into it.
    EXPECT_EQ(world.CloudScores(id).Write(), R"({"Creator":"Ann"})");
    EXPECT_EQ(LevelCloud::Lists().onlineMapLevelsUpdatedDate.at(id), "20991231235959");
}

// Here the manager is running but its reads fail, unlike the upload test above, where it had not
// been started. In both cases the request is held back and then sent without a second call.
TEST(CloudPublishingChecks, AnUploadWaitsForTheCatalogueAndNeedsADisplayName) {
    services::ServiceFaults down;
    down.always_fail = true;
    CloudWorld world(down);
    world.Settle();
    ASSERT_FALSE(LevelCloud::catalogueRead);
    game::LevelBuilder::_LevelForBuild = Level("Early Bird", "");
    std::optional<bool> shared;
    LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
    world.Settle();
    EXPECT_FALSE(shared) << "it went out before the catalogue was read";

    // Once the catalogue arrives the upload goes out on the listed ids, so the two starter levels
    // stay in the id list it writes.
    world.client->SetFaults({});
    ASSERT_TRUE(world.RunUntil([&] { return shared.has_value(); }));
    EXPECT_TRUE(*shared);
    world.Settle();
    auto list = nlohmann::json::parse(
        nlohmann::json::parse(*world.Read("maps", "list"))["onlineMapsList"].get<std::string>());
    // Two starter levels and the new one. Had the upload gone out with an unread, empty list, only
    // its own id would be left.
    EXPECT_EQ(list.size(), 3u);

    game::BackendController::PlayerInfo::Data().DisplayName = "";
    shared.reset();
    LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
    // Asserted straight after the call, with no run of the world between: a missing display name
    // is refused at once, and lastShareError holds the reason.
    ASSERT_TRUE(shared.has_value());
    EXPECT_FALSE(*shared);
    EXPECT_NE(LevelCloud::lastShareError.find("display name"), std::string::npos);
}

// The fixture has already read the catalogue, so this upload does not wait; it goes out and its
// writes fail.
TEST_F(CloudPublishing, AFailedWriteIsReportedAndNeverShownAsSuccess) {
    services::ServiceFaults down;
    down.always_fail = true;
    world.client->SetFaults(down);
    game::LevelBuilder::_LevelForBuild = Level("Lost Jump", "");
    std::optional<bool> shared;
    LevelCloud::ShareOnline([&](bool ok) { shared = ok; });
    ASSERT_TRUE(world.RunUntil([&] { return shared.has_value(); }));
    EXPECT_FALSE(*shared);
    EXPECT_FALSE(LevelCloud::lastShareError.empty());
    world.client->SetFaults({});
    // Looks at the cloud's catalogue and not at the client's lists, which could not prove that
    // nothing was stored.
    EXPECT_FALSE(world.CloudCatalogue().Contains("online_mapLost Jump (by Ann)"));
}

// The entry is written with 99999 for both jump counts, so the first win with fewer jumps sets a
// record. A start at 0 could never be beaten.
TEST_F(CloudPublishing, ANewEntryHasNoJumpRecordsToBeat) {
    const std::string id = Upload();
    Level read = LevelCloud::ReadDictionaryToMap(Level(), *world.CloudCatalogue().Find(id));
    EXPECT_EQ(read.results.JumpBestScore, 99999);
    EXPECT_EQ(read.results.JumpLandBestScore, 99999);
}

TEST_F(CloudPublishing, DeletingRemovesTheLevelEverywhere) {
    const std::string id = Upload();
    LevelCloud::Del("online_mapNot Mine (by Nobody)");  // not listed: refused
    LevelCloud::Del(id);
    world.Settle();
    EXPECT_FALSE(world.CloudCatalogue().Contains(id));
    EXPECT_FALSE(world.Read("maps", id));
    EXPECT_FALSE(world.Read("Scores", id));
    // Searches the raw text, so the name may not appear anywhere in the document, including the
    // list nested inside it.
    EXPECT_EQ(world.Read("maps", "list")->find("My Jump"), std::string::npos);
    EXPECT_EQ(LevelCloud::onlineMapNames().front(), id);  // until the next read
    // Only the starter levels remain, so the refused deletion took nothing with it.
    EXPECT_EQ(world.CloudCatalogue().Size(), 2u);
}

// A try raises the total and just one of the two outcome counters: a win yields no new fail count
// and a loss no new win count.
TEST(CloudScores, TriesAndValueChanges) {
    auto win = LevelCloud::Scores::AddTries("x", true);
    auto loss = LevelCloud::Scores::AddTries("x", false);
    EXPECT_EQ(win.TriesNewValue, 1);
    EXPECT_EQ(win.TriesSuccessfulNewValue, 1);
    EXPECT_FALSE(win.TriesFailNewValue);
    EXPECT_EQ(loss.TriesFailNewValue, 1);
    EXPECT_FALSE(loss.TriesSuccessfulNewValue);

    struct Case {
        const char* doc;
        int64_t step, expected;
    };
    // The new value is the old one plus the step, never below 0, and a missing key counts as 0. So
    // 10 and 1 give 11, while 0 or nothing with -1 stays 0.
    for (const Case& c : {Case{"{}", -1, 0}, Case{R"({"LikeKey":0})", -1, 0},
                          Case{R"({"LikeKey":10})", 1, 11}, Case{"{}", 1, 1}}) {
        game::CatalogueEntry result;
        EXPECT_EQ(LevelCloud::Scores::TryChangeValue(c.step, "LikeKey", LevelCloud::ParseFlatDocument(c.doc),
                                                     result, 0),
                  c.expected)
            << c.doc;
        // The value goes into the result as well as being returned, even where the lower limit
        // left it unchanged.
        EXPECT_EQ(result.Find("LikeKey")->AsInt(), c.expected);
    }
}

}  // namespace

namespace {

TEST(CloudScores, LossesFinishedAtTheSameMomentOnTwoPhonesAllCount) {
    CloudWorld world;
    ASSERT_TRUE(world.RunUntil(CatalogueLoaded));
    services::Error error;
    // A second client on the same folder, and so in the same world, with its own sign-in. It
    // shares the world's queue, so running the world moves both clients forward.
    auto second =
        services::Connect({"", world.Folder().string(), BOPVEX_WORLD_SEED_DIR, "", {}}, world.queue, &error);
    bool signedIn = false;
    second->LoginWithCustomId("player-two", true,
                              {world.life, [&](const auto&) { signedIn = true; }, [](const auto&) {}});
    ASSERT_TRUE(world.RunUntil([&] { return signedIn; }));

    const game::ChangeMap loss = {{"a", CatalogueValue::Int(1)}, {"c", CatalogueValue::Int(1)}};
    LevelCloud::UpdateCommonLevelsInfoCollection(CloudWorld::kTwoSteps, loss);
    // LevelCloud has one store for all its calls, so playing on a second phone means swapping it.
    // The world does not run between the two updates, so both are under way together.
    LevelCloud::SetStore(second.get());
    LevelCloud::UpdateCommonLevelsInfoCollection(CloudWorld::kTwoSteps, loss);
    LevelCloud::SetStore(world.client.get());
    world.Settle();
    // If one transaction overwrote the other, a would stop at 1 and this wait would fail.
    ASSERT_TRUE(world.RunUntil(
        [&] { return world.CloudCatalogue().Find(CloudWorld::kTwoSteps)->Find("a")->AsInt() == 2; }));
    EXPECT_EQ(world.CloudCatalogue().Find(CloudWorld::kTwoSteps)->Find("c")->AsInt(), 2);

    // Two likes cast at once: each vote reads and writes in one transaction, so both count, and
    // the catalogue ends with the Scores document's value.
    LevelCloud::Scores::Like(CloudWorld::kTwoSteps, true);
    LevelCloud::SetStore(second.get());
    LevelCloud::Scores::Like(CloudWorld::kTwoSteps, true);
    LevelCloud::SetStore(world.client.get());
    ASSERT_TRUE(world.RunUntil([&] {
        const game::Catalogue cloud = world.CloudCatalogue();
        // The entry may have no h before the first vote arrives, so the pointer is tested before
        // it is read.
        const game::CatalogueValue* likes = cloud.Find(CloudWorld::kTwoSteps)->Find("h");
        return likes && likes->AsInt() == 2;
    }));
    EXPECT_EQ(world.CloudScores(CloudWorld::kTwoSteps).Find("LikeKey")->AsInt(), 2);
    // LevelCloud was given only a plain pointer to this client, so the store had to be set back to
    // the world's own before the client is released.
    second.reset();
}

}  // namespace
