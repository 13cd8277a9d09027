// Damaged input of every kind the game reads from outside: level documents (read, built and
// played), the catalogue, remote settings, user data, preferences, rich text and the server's
// requests. Each gives a clear error or a sound value; none crashes, hangs or throws anything else.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../playmode/play_fixture.hpp"
#include "content/blocks/block_catalogue.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/rich_text.hpp"
#include "game/accounts/player_data.hpp"
#include "game/accounts/remote_start_settings.hpp"
#include "game/foundation/level_document.hpp"
#include "game/online/catalogue.hpp"
#include "mutator.hpp"
#include "services/world/world.hpp"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// as an empty seed. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The shipped level documents and one level holding every kind of the catalogue.
std::vector<std::string> LevelSeeds() {
    // A missing folder makes directory_iterator throw, which fails the calling test at once. The
    // standard leaves the order of entries open, so the order of the seeds may differ between
    // machines.
    std::vector<std::string> seeds;
    for (const char* folder : {"levels/training", "world/levels"})
        for (const auto& entry : fs::directory_iterator(fs::path(BOPVEX_GENERATED_ASSET_DIR) / folder))
            if (entry.path().extension() == ".json") seeds.push_back(ReadFile(entry.path()));
    game::Level every;
    every.StructInfo.levelScreens = {2, 1};
    every.StructInfo.PlayerSpawnPoint = {1, 30, 0};
    every.StructInfo.FinishPosition = {40, 30, 0};
    every.StructInfo.TimeLimit = 60;
    int i = 0;
    for (const content::BlockKind& kind : content::BlockKinds()) {
        game::Block block;
        block.BlockType = kind.type;
        block.BlockLayer = game::BlockLayer::middleLayer;
        // Lays the kinds out in rows of 38 columns, three cells apart: kind 0 lands on (2, 2) and
        // kind 40 on (4, 5). The columns run from 2 to 39, so no block shares a column with the
        // spawn point at 1 or the finish at 40.
        block.BlockPosition = {2 + (i % 38), 2 + (i / 38) * 3, 0};
        // No block of this level stands on a negative cell, so this position matches none of them
        // as a partner.
        block.ConnectedBlockPos = {-1, -1, -1};
        every.StructInfo.BlockTiles.push_back(block);
        ++i;
    }
    // Written out as text like the files, so that the mutator can damage this level in the same
    // way.
    seeds.push_back(game::level_document::Write(every));
    return seeds;
}

/// Reading gives a level or a LevelFormatError; what reads writes and reads back the same.
TEST(Fuzz, DamagedLevelDocumentsReadOrFailClearly) {
    Mutator mutator(LevelSeeds(), 11);
    const int runs = FuzzRuns();
    int readable = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string text = mutator.Next();
        try {
            const game::Level level = game::level_document::Read(text);
            // Counted as soon as the first read succeeds. Damaged text may well be refused, so
            // this count is what shows that the loop tested more than refusals.
            ++readable;
            const game::Level again = game::level_document::Read(game::level_document::Write(level));
            // Compares the number of blocks only; a change in the content of a block would not be
            // noticed here.
            EXPECT_EQ(again.StructInfo.BlockTiles.size(), level.StructInfo.BlockTiles.size());
        } catch (const game::LevelFormatError& e) {
            EXPECT_GT(std::string_view(e.what()).size(), 0u);
        } catch (const std::exception& e) {
            // ADD_FAILURE does not end the test, so one run reports every offending document. The
            // text is cut to 300 bytes to keep the log readable.
            ADD_FAILURE() << "not a level format error: " << e.what() << "\nfor: " << text.substr(0, 300);
        }
    }
    EXPECT_GT(readable, 0) << "no damaged document was readable: the damage never reaches the builder";
}

/// The documents that still read are built and played for a second: whatever their cells, counts
/// and partners, the play scene stands and runs.
class FuzzPlay : public playmode_test::PlayFixture {};

TEST_F(FuzzPlay, ReadableDamagedLevelsBuildAndPlay) {
    Mutator mutator(LevelSeeds(), 23);
    // One play is asked for every 20 runs, but at least 8: 1000 runs give 50 plays, while 100 runs
    // would give 5 and are raised to 8. The loop below allows 40 documents for each wanted play,
    // since unreadable and oversized ones are skipped without counting.
    const int wanted = std::max(8, FuzzRuns() / 20);
    int played = 0;
    for (int i = 0; i < wanted * 40 && played < wanted; ++i) {
        game::Level damaged;
        try {
            damaged = game::level_document::Read(mutator.Next());
        } catch (const game::LevelFormatError&) {
            continue;
        }
        if (damaged.StructInfo.BlockTiles.size() > 5000) continue;  // a sound level, only slower to build
        // level belongs to the inherited fixture and Play takes no argument, so the document has
        // to be stored there before the call.
        level = damaged;
        Play();
        Seconds(1);
        ASSERT_NE(game::PlaymodeManager::_instance.Get(), nullptr) << "the play scene did not stand";
        ++played;
    }
    // Fails when the attempts run out first, so a mutator that yields hardly any readable level
    // cannot pass unnoticed.
    EXPECT_GE(played, wanted);
}

TEST(Fuzz, DamagedCataloguesParseToNoneOrToEntries) {
    std::string seed =
        R"x({"online_mapA (by B)":{"j":"B","c":3,"d":1,"e":2,"b":0,"f":1.5,"g":null,"a":0,"h":0,)x"
        R"x("i":0,"k":"20260101120000","l":"20260101120000"},"online_mapC (by D)":{"j":"D","c":0}})x";
    // The second seed is the empty catalogue, so damage also starts from a text without entries.
    Mutator mutator({seed, "{}"}, 5);
    for (int i = 0, runs = FuzzRuns(); i < runs; ++i) {
        const std::string text = mutator.Next();
        size_t skipped = 0;
        EXPECT_NO_THROW({
            auto catalogue = game::Catalogue::Parse(text, &skipped);
            if (catalogue) {
                // Parse may refuse a damaged text, but whatever it accepts has to survive Write
                // and a second Parse with the same number of entries. The comparison is between
                // the two parsed catalogues, not with the undamaged seed.
                auto again = game::Catalogue::Parse(catalogue->Write());
                ASSERT_TRUE(again.has_value()) << "a parsed catalogue writes a text that does not parse";
                EXPECT_EQ(again->Size(), catalogue->Size());
            }
        }) << text.substr(0, 300);
    }
}

TEST(Fuzz, DamagedRemoteSettingsAndUserDataLeaveDefaults) {
    const std::string titles = ReadFile(fs::path(BOPVEX_ASSET_DIR) / "world" / "title_data.json");
    game::PlayerData sample;
    sample.MapPlayHistoryIDs = {"online_mapA (by B)", "online_mapC (by D)"};
    sample.LikedMapsIDs = {"online_mapA (by B)"};
    sample.top1JumpOnMap = 4;
    std::vector<std::string> userSeeds;
    for (const auto& [key, value] : sample.GetAllMapInfoForSave()) userSeeds.push_back(value);
    // One pool serves every settings key: a whole JSON document, a number, a list of booleans and
    // a list of decimals. A key can therefore receive a value shaped for another key, besides a
    // damaged one.
    Mutator values({titles, "3", "true,false,true", "1.5,2,3"}, 7);
    Mutator user(userSeeds, 9);
    for (int i = 0, runs = FuzzRuns(); i < runs; ++i) {
        services::TextMap settings;
        for (const std::string& key : game::StartSettingsKeys()) settings[key] = values.Next();
        EXPECT_NO_THROW(game::ReadStartSettings(settings));
        services::TextMap data;
        // The keys stay the real ones and only the values are damaged, so the loader meets names
        // it knows with contents it may not expect.
        for (const auto& [key, value] : sample.GetAllMapInfoForSave()) data[key] = user.Next();
        // A new target each round keeps damage applied in one round from influencing the next. The
        // flag passed to ApplyUserData alternates, so even and odd rounds take its two settings.
        game::PlayerData target;
        EXPECT_NO_THROW({
            auto loaded = game::LoadLevelsHistory(data);
            game::ApplyUserData(target, loaded, i % 2 == 0);
        });
    }
}

TEST(Fuzz, DamagedPreferenceFilesAreSetAsideAndTheStoreWorks) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("bopvex-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.json";
    std::string seed;
    {
        // The store lives in its own scope, so it is saved and destroyed before the file is read
        // back as the seed. Taking the seed from a real save keeps it in step with the format the
        // store writes.
        engine::Preferences prefs(file);
        prefs.SetInt("Coins", 120);
        prefs.SetFloat("Volume", 0.5f);
        // Quotes need escaping in JSON and the last two bytes form one UTF-8 character, so damage
        // can hit an escape or split a character.
        prefs.SetString("Name", "Robo \"quoted\" \xc3\xa9");
        ASSERT_TRUE(prefs.Save());
    }
    seed = ReadFile(file);
    Mutator mutator({seed}, 13);
    for (int i = 0, runs = FuzzRuns(); i < runs; ++i) {
        // Clears everything the previous round left in the folder, so each round starts with the
        // damaged file alone.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(file, std::ios::binary) << mutator.Next();
        EXPECT_NO_THROW({
            engine::Preferences prefs(file);
            (void)prefs.GetInt("Coins");
            (void)prefs.GetString("Name");
            prefs.SetInt("Coins", 7);
            ASSERT_TRUE(prefs.Save());
        });
        // The store that wrote the 7 ended with the block above, so this second one can only find
        // the value in the file.
        engine::Preferences reopened(file);
        EXPECT_EQ(reopened.GetInt("Coins"), 7)
            << "a store that came from a damaged file does not keep a new value";
    }
    fs::remove_all(folder);
}

TEST(Fuzz, DamagedRichTextParsesAndPlainTextStaysAsTyped) {
    // The last seed has an eight-digit colour and a tag that is never closed, so even before
    // damage the parser meets an incomplete text.
    Mutator mutator(
        {"<color=#ff8800>Hot</color> and <size=40>big <b>bold</b></size>", "plain", "<color=#12345678>a"},
        17);
    const engine::ui::TextRun base{.text = "", .size = 32.0f};
    for (int i = 0, runs = FuzzRuns() * 4; i < runs; ++i) {
        const std::string text = mutator.Next();
        std::vector<engine::ui::TextRun> runs_;
        ASSERT_NO_THROW(runs_ = engine::ui::ParseRichText(text, base, false)) << text;
        // Zero, negative and huge sizes fail this check, and so does NaN, because every ordered
        // comparison with it is false.
        for (const auto& run : runs_) EXPECT_TRUE(run.size > 0 && run.size < 10000) << text;
        std::string plain;
        // With the last argument true, the pieces joined together must equal the input byte for
        // byte, tags included.
        for (const auto& run : engine::ui::ParseRichText(text, base, true)) plain += run.text;
        EXPECT_EQ(plain, text) << "text from other players is drawn as typed";
    }
}

/// Every method of the server with damaged bodies, as a guest and in a session: an answer, an
/// error code on every refusal, and no request that takes long.
TEST(Fuzz, DamagedServerRequestsAreAnsweredWithErrors) {
    const fs::path folder = fs::temp_directory_path() / ("bopvex-fuzz-world-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run could hold an old world; it
    // is removed before this one opens.
    fs::remove_all(folder);
    fs::create_directories(folder);
    services::WorldOptions options;
    options.path = (folder / "world.sqlite").string();
    options.seed_dir = BOPVEX_TEST_WORLD_DIR;
    services::Error error;
    auto world = services::World::Open(options, &error);
    ASSERT_TRUE(world) << error.message;
    // The empty third argument means no session. The ticket in the answer is what the later
    // requests pass in its place.
    auto login = world->Handle("login.custom", R"({"custom_id":"fuzzer","create":true})", "");
    ASSERT_EQ(login.error.code, services::ErrorCode::kNone) << login.error.message;
    const std::string ticket = nlohmann::json::parse(login.body).at("ticket").get<std::string>();

    // Each method stands beside a well-formed body. The loop takes the method names in turn, while
    // the bodies go into one shared pool of seeds, so a method may also receive a damaged body
    // meant for another.
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"login.custom", R"({"custom_id":"x","create":true})"},
        {"login.device", R"({"device_id":"d","create":false})"},
        {"login.email", R"({"email":"a@b.c","password":"secret1"})"},
        {"register", R"({"email":"a@b.c","password":"secret1","username":"abc","display_name":"A"})"},
        {"link.custom", R"({"custom_id":"y","force":false})"},
        {"profile.get", R"({"player_id":"0123456789abcdef"})"},
        {"profile.set_name", R"({"display_name":"Fuzz"})"},
        {"profile.set_avatar", R"({"avatar_url":"https://x/y.png"})"},
        {"stats.get", "{}"},
        {"stats.update", R"({"values":{"Exp":5,"Coins":2}})"},
        {"board.page", R"({"statistic":"Exp","start":0,"count":10})"},
        {"board.around", R"({"statistic":"Exp","count":10})"},
        {"userdata.get", R"({"player_id":"0123456789abcdef","keys":["a"]})"},
        {"userdata.update", R"({"values":{"a":"b"}})"},
        {"title.get", R"({"keys":["Greetings"]})"},
        {"doc.get", R"({"collection":"maps","id":"listWithParams"})"},
        {"doc.query", R"({"collection":"maps","field":"Map","value":"1"})"},
        {"doc.list", R"({"collection":"maps","after":"list"})"},
        {"doc.commit",
         R"({"writes":[{"op":"set","collection":"Scores","id":"x","body":"{\"a\":1}"}],"reads":[]})"},
        {"session.renew", "{}"}};
    std::vector<std::string> bodies;
    for (const auto& [method, body] : requests) bodies.push_back(body);
    Mutator mutator(bodies, 19);
    double slowest = 0;
    for (int i = 0, runs = FuzzRuns() * 2; i < runs; ++i) {
        // The 20 methods are taken in turn and every third request goes out as a guest. As 3 and
        // 20 share no factor, 60 rounds give each method one guest call and two with the ticket:
        // login.custom is a guest at 0 and carries the ticket at 20 and 40.
        const std::string& method = requests[static_cast<size_t>(i) % requests.size()].first;
        const std::string body = mutator.Next();
        // Started after the body is made, so the mutator's own work is not counted as time spent
        // in the world.
        const auto start = Clock::now();
        services::WorldResponse answer;
        ASSERT_NO_THROW(answer = world->Handle(method, body, i % 3 == 0 ? "" : ticket))
            << method << " " << body;
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        if (answer.error.code != services::ErrorCode::kNone) {
            EXPECT_FALSE(answer.error.message.empty()) << method;
        } else {
            EXPECT_TRUE(nlohmann::json::accept(answer.body)) << method << " answered no JSON";
        }
    }
    EXPECT_LT(slowest, 2.0) << "a damaged request held the world for seconds";
    // This name is not in the table above and the body is well formed, so the refusal does not
    // hinge on damaged input.
    auto unknown = world->Handle("no.such", "{}", ticket);
    EXPECT_NE(unknown.error.code, services::ErrorCode::kNone);
    // The world is destroyed before its folder, which holds the database file, is deleted.
    world.reset();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace robustness
