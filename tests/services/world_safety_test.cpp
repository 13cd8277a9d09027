// Attacks on the world's rules that need its inside: clocks, stored bytes, damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "harness.hpp"
#include "services/client/connect.hpp"
#include "services/client/transport.hpp"
#include "services/common/random_id.hpp"
#include "services/world/world.hpp"

namespace services::testing {
namespace {

using nlohmann::json;

// The time a World reads in these tests, counted in seconds. It stands still until a test adds to
// `now`, so limits on age and waiting can be checked without sleeping.
struct Clock {
    std::int64_t now = 1'800'000'000;
};

// Opens a world on the file at `path` with a ticket lifetime of 3600 seconds, which the expiry
// test relies on. Opening the same path again after closing it continues with what was stored. If
// opening fails, the world's own message is added to the test failure.
std::unique_ptr<World> OpenWorld(const std::string& path, Clock* clock = nullptr,
                                 GamesProofVerifier verify = {}) {
    WorldOptions options;
    options.path = path;
    options.ticket_lifetime = std::chrono::seconds(3600);
    // The lambda keeps the pointer and not the time, so a later `clock.now += n` counts from the
    // next call on. The Clock must outlive the world, which is why tests declare it first.
    if (clock) options.now = [clock] { return clock->now; };
    options.verify_games_proof = std::move(verify);
    Error error;
    auto world = World::Open(options, &error);
    EXPECT_TRUE(world) << error.message;
    return world;
}

// Hands the request straight to the world, with no transport or queue between. Errors come back in
// the response's `error`, so a refused call can be checked like a successful one.
WorldResponse Call(World& w, const std::string& method, const json& body, const std::string& ticket = "") {
    return w.Handle(method, body.dump(), ticket);
}

// A JSON object without a "ticket" field gives the default instead of throwing, but a body that is
// not JSON makes the parse throw and fails the test.
std::string Ticket(const WorldResponse& r) {
    return json::parse(r.body).value("ticket", "");
}

// Reads in binary mode so that the bytes arrive unchanged: the callers search database files for
// secrets or compare them before and after.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WorldSafety, TicketsExpireAndRenewingReplacesThem) {
    TempDir dir;
    Clock clock;
    auto w = OpenWorld(dir.File("w.sqlite"), &clock);
    auto login = Call(*w, "login.device", {{"device_id", "d1"}});
    std::string ticket = Ticket(login);
    ASSERT_FALSE(ticket.empty());
    auto renewed = Call(*w, "session.renew", json::object(), ticket);
    std::string fresh = Ticket(renewed);
    // The clock has not moved since the login, so the old ticket is refused because it was
    // replaced and not because of its age.
    EXPECT_EQ(Call(*w, "stats.get", json::object(), ticket).error.code, ErrorCode::kNotAuthorized)
        << "old ticket";
    EXPECT_EQ(Call(*w, "stats.get", json::object(), fresh).error.code, ErrorCode::kNone);
    // One second more than the lifetime of 3600 that OpenWorld sets.
    clock.now += 3601;
    auto late = Call(*w, "stats.get", json::object(), fresh);
    EXPECT_EQ(late.error.code, ErrorCode::kNotAuthorized);
    // An expired ticket and a forged one share the same error code; the message is what tells them
    // apart.
    EXPECT_NE(late.error.message.find("expired"), std::string::npos);
    EXPECT_EQ(Call(*w, "stats.get", json::object(), "forged-ticket").error.code, ErrorCode::kNotAuthorized);
}

TEST(WorldSafety, TheClientRenewsItsTicketBeforeItExpires) {
    TempDir dir;
    WorldOptions options;
    options.path = dir.File("w.sqlite");
    // No clock is set here, so this world runs on real time and the lifetime has to be short
    // enough to sleep through.
    options.ticket_lifetime = std::chrono::seconds(3);
    Error error;
    std::shared_ptr<World> world = World::Open(options, &error);
    MainThreadQueue queue;
    WorldClient client(MakeLocalTransport(world), queue);
    ASSERT_TRUE(Await<LoginResult>(queue, [&](auto r) { client.LoginWithDeviceId("d", true, r); }).ok());
    for (int i = 0; i < 3; ++i) {  // 4.8 s in all: well past the first ticket's life
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        // The second update comes about 3.2 s after the login, when the first ticket of 3 s has
        // run out, so it needs a newer one. The login is not repeated by the test.
        EXPECT_TRUE(Await<Done>(queue,
                                [&](auto r) {
                                    client.UpdateStatistics({{"money", i}}, r);
                                })
                        .ok())
            << i;
    }
}

TEST(WorldSafety, FailedLoginsAreSlowedEvenForTheRightPassword) {
    TempDir dir;
    Clock clock;
    auto w = OpenWorld(dir.File("w.sqlite"), &clock);
    ASSERT_EQ(
        Call(*w, "register", {{"email", "a@b.c"}, {"password", "right-one"}, {"username", "ann"}}).error.code,
        ErrorCode::kNone);
    auto login = [&](const char* password) {
        return Call(*w, "login.email", {{"email", "a@b.c"}, {"password", password}}).error.code;
    };
    // The clock stands still through these calls. Four failures are answered as plain wrong
    // passwords; the next attempt is turned away whatever its password.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(login("wrong"), ErrorCode::kWrongEmailOrPassword) << i;
    EXPECT_EQ(login("right-one"), ErrorCode::kTooManyAttempts);
    // Two seconds end the first wait: the wrong password is examined again, not turned away. That
    // failure starts the next, longer wait.
    clock.now += 2;
    EXPECT_EQ(login("wrong"), ErrorCode::kWrongEmailOrPassword);
    EXPECT_EQ(login("right-one"), ErrorCode::kTooManyAttempts) << "the wait doubles";
    // Four seconds are enough for the doubled wait, after which the right password is accepted.
    clock.now += 4;
    EXPECT_EQ(login("right-one"), ErrorCode::kNone);
    EXPECT_EQ(login("wrong"), ErrorCode::kWrongEmailOrPassword) << "a success clears the count";
    // Had the success not cleared the count, the single failure just before would have started
    // another wait and this login would get kTooManyAttempts.
    EXPECT_EQ(login("right-one"), ErrorCode::kNone);
}

TEST(WorldSafety, SecretsAreNeverStoredInTheClear) {
    TempDir dir;
    const std::string device = "DEVICE-7f3a-secret", custom = "CUSTOM-91bc-secret",
                      password = "PASSWORD-zz-9";
    std::string ticket;
    {
        // The world lives only in this block, so it has closed its database before the files are
        // read below.
        auto w = OpenWorld(dir.File("w.sqlite"));
        ticket = Ticket(Call(*w, "login.device", {{"device_id", device}}));
        Call(*w, "link.custom", {{"custom_id", custom}}, ticket);
        Call(*w, "register", {{"email", "hidden@mail.test"}, {"password", password}, {"username", "ann"}});
    }
    std::string bytes;
    // Joins the files in the folder, so anything SQLite leaves beside the database is searched
    // along with it.
    for (auto& f : std::filesystem::directory_iterator(dir.path())) bytes += Slurp(f.path());
    // Without this check an empty read would let the searches below pass while proving nothing.
    ASSERT_FALSE(bytes.empty());
    // The search runs over raw bytes and not through queries, so it does not depend on which table
    // or index might hold a secret.
    for (const std::string& secret : {device, custom, password, ticket, std::string("hidden@mail.test")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
    // This prefix opens the encoded form of an Argon2id hash. Finding it shows that the
    // registration did reach the disk, with the password as a hash.
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

TEST(WorldSafety, AGamesServiceLoginNeedsAProofTheVerifierAccepts) {
    TempDir dir;
    // Plays the games service: it turns a proof into the user id it stands for, or into nothing
    // when it refuses the proof.
    auto verify = [](const std::string& proof) -> std::optional<std::string> {
        if (proof == "one-time-code-for-g123") return "g123";
        return std::nullopt;
    };
    auto w = OpenWorld(dir.File("w.sqlite"), nullptr, verify);
    auto code = [&](const std::string& proof, bool create) {
        return Call(*w, "login.games", {{"proof", proof}, {"create", create}}).error.code;
    };
    EXPECT_EQ(code("g123", true), ErrorCode::kNotAuthorized) << "a user id alone is no proof";
    // The proof is accepted here, but without `create` an unknown user gets no account. The next
    // two calls make the account and then find it again without `create`.
    EXPECT_EQ(code("one-time-code-for-g123", false), ErrorCode::kAccountNotFound);
    EXPECT_EQ(code("one-time-code-for-g123", true), ErrorCode::kNone);
    EXPECT_EQ(code("one-time-code-for-g123", false), ErrorCode::kNone);

    // Linking: a device account takes on a second games-service user, who then logs into it.
    auto device = json::parse(Call(*w, "login.device", {{"device_id", "d"}}).body);
    // "g9" is a bare user id, which this world's verifier does not accept as a proof, so a valid
    // ticket alone is not enough to link.
    EXPECT_EQ(Call(*w, "link.games", {{"proof", "g9"}}, device["ticket"]).error.code,
              ErrorCode::kNotAuthorized);
    auto verify9 = [](const std::string& p) -> std::optional<std::string> {
        return p == "code-g9" ? std::optional<std::string>("g9") : std::nullopt;
    };
    // Closes the first world before the second opens the same file. Assigning alone would open the
    // new one while the old one still held the database. The reopening is needed because the
    // verifier is given in the options at opening.
    w.reset();
    w = OpenWorld(dir.File("w.sqlite"), nullptr, verify9);
    // The ticket was issued before the world was reopened, so this also shows that tickets outlast
    // the World object.
    EXPECT_EQ(Call(*w, "link.games", {{"proof", "code-g9"}}, device["ticket"]).error.code, ErrorCode::kNone);
    auto linked = json::parse(Call(*w, "login.games", {{"proof", "code-g9"}}).body);
    // The same player id means that the login reached the device's account and did not make
    // another.
    EXPECT_EQ(linked["player_id"], device["player_id"]);
}

TEST(WorldSafety, TheGameFillsANewWorldInItsDataFolderAndMakesRandomIds) {
    TempDir dir;
    MainThreadQueue queue;
    Error error;
    auto client = Connect({"", dir.File("data"), BOPVEX_WORLD_SEED_DIR, "", {}, true}, queue, &error);
    EXPECT_EQ(error.code, ErrorCode::kNone) << error.message;
    // Made and filled by the first call, on the client's worker, as the game asks.
    auto title = Await<TextMap>(queue, [&](auto r) { client->GetTitleData({"Greetings"}, r); });
    ASSERT_TRUE(title.ok()) << title.message();
    EXPECT_EQ(title.value->count("Greetings"), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/world.sqlite")));

    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.insert(NewRandomId());
    // The set drops duplicates, so 100 entries mean that no id came twice.
    EXPECT_EQ(ids.size(), 100u);
    // The shape of a version 4 UUID in lower case: the third group starts with 4 and the fourth
    // with 8, 9, a or b. regex_match must cover the whole string, so extra characters would fail
    // too.
    EXPECT_TRUE(std::regex_match(
        *ids.begin(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

TEST(WorldSafety, ANewWorldThatCannotBeMadeFailsEveryCall) {
    TempDir dir;
    // A regular file stands where the path needs a folder, so "file/data" cannot be created below
    // it.
    std::ofstream(dir.File("file")) << "not a folder";
    MainThreadQueue queue;
    Error error;
    auto client = Connect({"", dir.File("file/data"), BOPVEX_WORLD_SEED_DIR, "", {}, true}, queue, &error);
    EXPECT_EQ(error.code, ErrorCode::kNone);  // not known before the first call
    // The second round checks that the storage error is repeated, and not given to the first call
    // alone.
    for (int call = 0; call < 2; ++call) {
        auto login = Await<LoginResult>(queue, [&](auto r) { client->LoginWithDeviceId("d", true, r); });
        EXPECT_EQ(login.code(), ErrorCode::kStorage) << login.message();
    }
}

TEST(WorldSafety, ADamagedOrNewerDatabaseIsReportedAndLeftAlone) {
    TempDir dir;
    std::string newer = dir.File("newer.sqlite");
    OpenWorld(newer).reset();
    {
        // As a later version would leave it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(newer.c_str(), &db), SQLITE_OK);
        // user_version is a number in the database header that SQLite leaves to the application.
        // In journal mode DELETE there is no write-ahead log beside the database, so comparing
        // this one file below covers its content.
        sqlite3_exec(db, "PRAGMA user_version=99; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::string garbage = dir.File("garbage.sqlite");
    {
        std::ofstream out(garbage, std::ios::binary);
        // Begins like a SQLite file but goes on with filler bytes, so the file is recognisable by
        // its start and unusable as a database.
        out << "SQLite format 3" << std::string(4000, '\x7f');
    }
    // Each file is paired with a word its error message must contain, since both give the code
    // kStorage.
    for (const auto& [path, word] : {std::pair{newer, "newer"}, std::pair{garbage, "corrupt"}}) {
        auto before = Slurp(path);
        Error error;
        WorldOptions options;
        options.path = path;
        EXPECT_FALSE(World::Open(options, &error));
        EXPECT_EQ(error.code, ErrorCode::kStorage);
        EXPECT_NE(error.message.find(word), std::string::npos) << error.message;
        // Equal bytes show that the failed opening did not upgrade, repair or replace the file.
        EXPECT_EQ(Slurp(path), before) << path;
    }

    // The game's connection reports it, and every call then fails: the player goes on as a guest.
    std::filesystem::copy_file(garbage, dir.File("world.sqlite"));
    MainThreadQueue queue;
    Error error;
    auto client = Connect({"", dir.path().string(), "", "", {}}, queue, &error);
    // A file that is already there is reported by Connect itself, unlike a new world, whose
    // failure shows only at the first call.
    EXPECT_EQ(error.code, ErrorCode::kStorage);
    auto login = Await<LoginResult>(queue, [&](auto r) { client->LoginWithDeviceId("d", true, r); });
    EXPECT_EQ(login.code(), ErrorCode::kStorage);
}

TEST(WorldSafety, ARequestCannotNameAnotherPlayerOrSmuggleInput) {
    TempDir dir;
    auto w = OpenWorld(dir.File("w.sqlite"));
    auto ann = json::parse(Call(*w, "login.device", {{"device_id", "ann"}}).body);
    auto bob = json::parse(Call(*w, "login.device", {{"device_id", "bob"}}).body);
    std::string ann_ticket = ann["ticket"], bob_id = bob["player_id"];
    // Bob's value is stored first, so that a write by Ann landing on him would show as a changed
    // value.
    Call(*w, "userdata.update", {{"values", {{"k", "bob's"}}}}, bob["ticket"]);
    // Extra fields naming Bob are ignored: Ann's writes land on Ann.
    Call(*w, "userdata.update", {{"player_id", bob_id}, {"values", {{"k", "ann's"}}}}, ann_ticket);
    Call(*w, "stats.update", {{"player_id", bob_id}, {"values", {{"money", 999}}}}, ann_ticket);
    // Reading takes a player_id and here needs no ticket; the writes above go by the ticket alone.
    EXPECT_EQ(json::parse(Call(*w, "userdata.get", {{"player_id", bob_id}}).body), (json{{"k", "bob's"}}));
    EXPECT_EQ(json::parse(Call(*w, "stats.get", json::object(), bob["ticket"]).body), json::object());

    // The bodies are raw strings and go to Handle directly, because Call takes a json value and
    // could not carry the cut-off one.
    struct Case {
        const char* method;
        std::string body;
    } cases[] = {
        {"no.such.method", "{}"},
        {"stats.update", "{\"values\":"},
        {"stats.update", R"({"values":{"money":"lots"}})"},
        {"stats.update", R"({"values":[1]})"},
        {"userdata.update", R"({"values":{"k":7}})"},
        {"board.page", R"({"statistic":"money","start":-1,"count":5})"},
        {"board.page", R"({"statistic":"money","start":0,"count":100000})"},
        {"doc.commit", R"({"writes":[{"op":"drop","collection":"Scores","id":"x","body":"{}"}]})"},
        {"doc.commit", R"({"writes":[{"op":"set","collection":"Scores","id":"x","body":"{}"},)"
                       R"({"op":"set","collection":"Scores","id":"y","body":"[]"}]})"},
    };
    // Ann's ticket is valid, so each refusal comes from the method or the body and not from
    // missing rights.
    for (const auto& k : cases) {
        EXPECT_EQ(w->Handle(k.method, k.body, ann_ticket).error.code, ErrorCode::kInvalidInput)
            << k.method << k.body;
    }
    // In the last case the write of "x" is good and only "y" is bad, so "x" would exist if writes
    // were applied one by one.
    EXPECT_FALSE(json::parse(Call(*w, "doc.get", {{"collection", "Scores"}, {"id", "x"}}).body)["exists"])
        << "a commit with one bad write applies none";
}

// Plain http is accepted for loopback hosts alone, https also for others, and an address without a
// scheme is refused. The test looks only at whether a transport is made.
TEST(WorldSafety, ThePlainHttpClientTalksOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:8420", true},     {"http://localhost:1", true},
        {"http://[::1]:8420", true},         {"https://worlds.example:443", true},
        {"http://worlds.example:80", false}, {"http://10.0.0.2:8420", false},
        {"ftp://127.0.0.1", false},          {"127.0.0.1:8420", false},
    };
    for (const auto& k : cases) {
        Error error;
        EXPECT_EQ(MakeHttpTransport(k.url, "", &error) != nullptr, k.allowed)
            << k.url << ": " << error.message;
    }
}

TEST(WorldSafety, ServerSettingIsOneLineOfTheSettingsFile) {
    // The spaces around the key and the value are trimmed, and the colons inside the address stay
    // part of the value.
    EXPECT_EQ(ServerFromSettings("sound = 1\n server = https://w.example:8420 \nmusic=0\n"),
              "https://w.example:8420");
    EXPECT_EQ(ServerFromSettings("sound = 1\n"), "");
}

}  // namespace
}  // namespace services::testing
