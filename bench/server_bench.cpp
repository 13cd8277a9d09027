// The server's figures, against a real bopvex-server process on loopback: 64 players logging in,
// saving and reading statistics and reading levels; a ladder page and the player's own row among
// 100,000 players; and finished plays a second with 1,000 and 10,000 levels in the catalogue.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "services/client/connect.hpp"
#include "services/world/world.hpp"

// POSIX leaves this declaration to the program; it is passed on so that the server inherits the
// bench's environment.
extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using json = nlohmann::json;

// One thread and one connection for each client.
constexpr int kClients = 64;
// The length of one load run by the wall clock, not counting the logins before it.
constexpr double kRunSeconds = 4.0;

// A folder left under the same name is deleted first, so the database in it starts from nothing.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("bopvex-bench-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// A bopvex-server process on a free loopback port, stopped with SIGTERM when dropped.
class Server {
  public:
    // Starts the program with its standard output on a pipe and blocks until the first line tells
    // where it listens. When a step fails, address_ stays empty, which is how a caller learns that
    // there is no server.
    explicit Server(const fs::path& database) {
        int ends[2];
        if (pipe(ends) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string db = database.string();
        // Port 0 lets the system choose a free port. The strings are borrowed, so db has to
        // outlive the spawn, and the null entry ends the list.
        std::vector<char*> argv{const_cast<char*>(BOPVEX_SERVER_PROGRAM),
                                const_cast<char*>("--listen"),
                                const_cast<char*>("127.0.0.1:0"),
                                const_cast<char*>("--db"),
                                const_cast<char*>(db.c_str()),
                                nullptr};
        const int spawned =
            posix_spawn(&pid_, BOPVEX_SERVER_PROGRAM, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end before reading; otherwise a child that dies silently
        // would never bring end of file, and fgets would wait for ever.
        close(ends[1]);
        if (spawned != 0) {
            // After a failed spawn the pid is unspecified, and the destructor must not signal a
            // stranger.
            pid_ = 0;
            close(ends[0]);
            return;
        }
        out_ = fdopen(ends[0], "r");
        char line[256];
        if (std::fgets(line, sizeof line, out_)) {
            const std::string text = line;
            const auto colon = text.rfind(':');
            if (text.rfind("listening on ", 0) == 0 && colon != std::string::npos)
                address_ = "http://127.0.0.1:" + std::to_string(std::atoi(text.c_str() + colon + 1));
        }
    }
    // Waits for the process to end, which also reaps it, and closes the pipe last, so that the
    // server can still write while it shuts down.
    ~Server() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_) std::fclose(out_);
    }
    // A copy would signal the same process and close the same stream twice.
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    [[nodiscard]] const std::string& Address() const { return address_; }

  private:
    pid_t pid_ = 0;
    FILE* out_ = nullptr;
    std::string address_;
};

/// One player's client, waited on call by call as a player's device would.
class Player {
  public:
    explicit Player(const std::string& server) {
        services::ConnectOptions options;
        options.server = server;
        services::Error error;
        client_ = services::Connect(options, queue_, &error);
    }
    services::WorldClient& Client() { return *client_; }

    /// Issues a call and pumps this player's answers until it is answered; the milliseconds it
    /// took, or nothing when it failed.
    template <class T, class Call>
    std::optional<double> Await(Call call, T* value = nullptr) {
        // The callbacks hold these by reference, which works because the loop below does not
        // return before one of them has run.
        bool done = false, ok = false;
        const auto start = Clock::now();
        call(services::Reply<T>{life_,
                                [&](const T& answer) {
                                    if (value) *value = answer;
                                    ok = done = true;
                                },
                                [&](const services::Error&) { done = true; }});
        while (!done) {
            // Waits only when nothing was pumped, so a batch of answers is handled without a
            // pause.
            if (queue_.Pump() == 0) queue_.WaitForPost(std::chrono::milliseconds(1));
        }
        // A failed call yields no time at all, which keeps quick refusals from flattering the
        // latencies.
        if (!ok) return std::nullopt;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

  private:
    // Declared before the client, so it is destroyed after the client that was connected with it.
    services::MainThreadQueue queue_;
    services::Lifetime life_ = services::MakeLifetime();
    std::unique_ptr<services::WorldClient> client_;
};

// What one thread measured: the milliseconds of the calls that succeeded, and a bare count of
// those that did not.
struct Load {
    std::vector<double> latencies;
    size_t failures = 0;
};

// Takes the value at index fraction * size in sorted order: of 10 values, 0.50 picks index 5 and
// 0.99 index 9. The clamp covers a fraction of 1. The vector is left reordered.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const size_t at =
        std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    // Puts just the wanted element in its sorted place, which is cheaper than a full sort.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

/// Runs `work` on kClients threads for the run's time; the merged latencies and failures.
template <class Work>
Load RunPlayers(const std::string& address, Work work, double* seconds) {
    // Sized before the threads start, so that no slot moves; a thread writes to its own slot alone
    // and needs no lock.
    std::vector<Load> loads(kClients);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    // The gate that holds the threads back until all of them have connected and prepared, so the
    // timed part begins with the full load.
    std::atomic<bool> go{false};
    // A plain variable, read by the threads only after they have seen go; it must therefore be
    // written before go is set.
    Clock::time_point start;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            Player player(address);
            // All threads share this one work object, so Prepare and Once must not change its
            // members.
            work.Prepare(player, i);
            ++ready;
            while (!go) std::this_thread::yield();
            // The time is checked between rounds, so a round under way at the end is finished and
            // its calls still count.
            while (Clock::now() - start < std::chrono::duration<double>(kRunSeconds))
                work.Once(player, i, loads[i]);
        });
    }
    while (ready < kClients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    start = Clock::now();
    go = true;
    // The elapsed time is taken after the last thread ends, so rates are divided by the real
    // length of the run, a little over kRunSeconds.
    for (auto& thread : threads) thread.join();
    *seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Load all;
    for (Load& load : loads) {
        all.latencies.insert(all.latencies.end(), load.latencies.begin(), load.latencies.end());
        all.failures += load.failures;
    }
    return all;
}

// Failures stay out of the latencies, and so out of the percentiles and the rates computed from
// their number.
void Count(Load& load, std::optional<double> ms) {
    if (ms)
        load.latencies.push_back(*ms);
    else
        ++load.failures;
}

/// A session's round: log in again, save statistics, read them back, read a level.
struct SessionWork {
    std::string level;
    void Prepare(Player& player, int i) {
        player.Await<services::LoginResult>([&](auto reply) {
            player.Client().LoginWithCustomId("bench-player-" + std::to_string(i), true, reply);
        });
    }
    // The calls run one after another, so a player has one request open at a time; a failure does
    // not cut the round short.
    void Once(Player& player, int i, Load& load) {
        const std::string id = "bench-player-" + std::to_string(i);
        Count(load, player.Await<services::LoginResult>(
                        [&](auto reply) { player.Client().LoginWithCustomId(id, false, reply); }));
        Count(load, player.Await<services::Done>([&](auto reply) {
            // The saved value is the number of successes so far, so it changes between rounds:
            // without failures, 1 in the first and 5 in the second.
            player.Client().UpdateStatistics({{"Exp", static_cast<int64_t>(load.latencies.size())}}, reply);
        }));
        Count(load,
              player.Await<services::Statistics>([&](auto reply) { player.Client().GetStatistics(reply); }));
        // Success means that the server answered; the returned optional is not looked at.
        Count(load, player.Await<std::optional<std::string>>(
                        [&](auto reply) { player.Client().Get("maps", level, reply); }));
    }
};

void BM_Server64Clients(benchmark::State& state) {
    const fs::path folder = FreshFolder("sessions");
    Server server(folder / "world.sqlite");
    if (server.Address().empty()) {
        state.SkipWithError("the server did not start");
        return;
    }
    SessionWork work{"online_mapFirst Hop (by QOR)"};
    for (auto _ : state) {
        double seconds = 0;
        Load load = RunPlayers(server.Address(), work, &seconds);
        // The time of the iteration is the load run itself, without the connecting and logging in.
        state.SetIterationTime(seconds);
        state.counters["requests/s"] = static_cast<double>(load.latencies.size()) / seconds;
        state.counters["p50 ms"] = Percentile(load.latencies, 0.50);
        state.counters["p99 ms"] = Percentile(load.latencies, 0.99);
        state.counters["failed"] = static_cast<double>(load.failures);
    }
    fs::remove_all(folder);
}
// One iteration is a whole load run of several seconds, so the library is kept from repeating it.
BENCHMARK(BM_Server64Clients)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// An error is printed and the run goes on. The message belongs to SQLite and has to go back
// through sqlite3_free.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", message ? message : "?");
        sqlite3_free(message);
    }
}

/// A world of `players` ranked players, written straight into a new database.
void FillLadder(const fs::path& database, int players) {
    {
        // Opening a World first gives the file the tables that the inserts below need; the inner
        // scope closes it again before the raw connection opens the same file.
        services::Error error;
        services::WorldOptions options;
        options.path = database.string();
        auto world = services::World::Open(options, &error);
    }
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    // One transaction for all rows; otherwise each of the 200,000 inserts would be committed by
    // itself.
    Exec(db, "BEGIN");
    sqlite3_stmt* player = nullptr;
    sqlite3_stmt* statistic = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO players(id, display_name, created) VALUES(?, ?, 0)", -1, &player,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO statistics(player_id, name, value, updated) VALUES(?, 'Exp', ?, ?)",
                       -1, &statistic, nullptr);
    // A fixed seed gives the same scores in each run.
    std::mt19937 random(7);
    for (int i = 0; i < players; ++i) {
        // Sixteen hexadecimal digits and the terminator; counting from 1, the first id is
        // 0000000000000001.
        char id[17];
        std::snprintf(id, sizeof id, "%016x", i + 1);
        const std::string name = "Player " + std::to_string(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, since id and name last for just one pass of
        // the loop.
        sqlite3_bind_text(player, 1, id, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(player);
        // A stepped statement must be reset before it can be bound and run again.
        sqlite3_reset(player);
        sqlite3_bind_text(statistic, 1, id, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statistic, 2, static_cast<int64_t>(random() % 1000000));
        sqlite3_bind_int64(statistic, 3, i);
        sqlite3_step(statistic);
        sqlite3_reset(statistic);
    }
    // Both statements go before the close, because sqlite3_close refuses a connection that still
    // has some.
    sqlite3_finalize(player);
    sqlite3_finalize(statistic);
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

/// The ladder of 100,000 players, one server for both ladder figures; the player sits mid-table.
struct Ladder {
    fs::path folder = FreshFolder("ladder");
    std::unique_ptr<Server> server;
    std::unique_ptr<Player> player;
    // The order matters: the table is filled before the server opens it, and the player logs in
    // before saving a score. Scores run from 0 to 999,999, so 500,000 lands near the middle.
    Ladder() {
        FillLadder(folder / "world.sqlite", 100000);
        server = std::make_unique<Server>(folder / "world.sqlite");
        player = std::make_unique<Player>(server->Address());
        player->Await<services::LoginResult>(
            [&](auto reply) { player->Client().LoginWithCustomId("bench-ladder", true, reply); });
        player->Await<services::Done>([&](auto reply) {
            player->Client().UpdateStatistics({{"Exp", 500000}}, reply);
        });
        // The server orders a ladder in memory the first time it is asked for after its start; that
        // one ask is timed apart, and the figures are the asks after it.
        std::vector<services::LeaderboardEntry> rows;
        // Becomes -1 when the first ask fails.
        first_ask_ms =
            player
                ->Await<std::vector<services::LeaderboardEntry>>(
                    [&](auto reply) { player->Client().GetLeaderboard("Exp", 0, 100, reply); }, &rows)
                .value_or(-1);
    }
    double first_ask_ms = 0;
    // The client goes before its server, and the server has exited before its database is deleted.
    ~Ladder() {
        player.reset();
        server.reset();
        fs::remove_all(folder);
    }
};

// Built on first use, so a run without ladder benchmarks does not pay for filling 100,000 rows,
// and later ones share it.
Ladder& TheLadder() {
    static Ladder ladder;
    return ladder;
}

template <class Call>
void TimeLadder(benchmark::State& state, Call call) {
    // Fetched before the loop, so that building the ladder falls in no iteration.
    Player& player = *TheLadder().player;
    for (auto _ : state) {
        // A new vector for each ask, so that rows from an earlier answer cannot hide an empty one.
        std::vector<services::LeaderboardEntry> rows;
        auto ms = player.Await<std::vector<services::LeaderboardEntry>>(
            [&](auto reply) { call(player, reply); }, &rows);
        if (!ms || rows.empty()) {
            state.SkipWithError("the ladder did not answer");
            return;
        }
        // Await gives milliseconds, while the library wants seconds.
        state.SetIterationTime(*ms / 1000.0);
    }
}

void BM_LadderTopPage(benchmark::State& state) {
    TimeLadder(state, [](Player& p, auto reply) { p.Client().GetLeaderboard("Exp", 0, 100, reply); });
    state.counters["first ask ms"] = TheLadder().first_ask_ms;
}
void BM_LadderPageMidTable(benchmark::State& state) {
    // Starts halfway down the 100,000 filled rows, to set against the top page of the same size.
    TimeLadder(state, [](Player& p, auto reply) { p.Client().GetLeaderboard("Exp", 50000, 100, reply); });
}
void BM_LadderOwnRow(benchmark::State& state) {
    TimeLadder(state,
               [](Player& p, auto reply) { p.Client().GetLeaderboardAroundPlayer("Exp", 100, reply); });
}
BENCHMARK(BM_LadderTopPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_LadderPageMidTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_LadderOwnRow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

/// A catalogue of `levels` entries, as the game's uploads leave it.
std::string Catalogue(int levels) {
    // The ordered type keeps entries as they were added; plain json would sort them by key.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (int i = 0; i < levels; ++i) {
        // Level 98 becomes "online_mapLevel 98 (by Maker 1)", as 98 % 97 is 1. PlayWork::Once
        // builds its ids by the same rule, and the two must change together.
        const std::string id =
            "online_mapLevel " + std::to_string(i) + " (by Maker " + std::to_string(i % 97) + ")";
        data[id] = {{"j", "Maker " + std::to_string(i % 97)},
                    {"c", i % 500},
                    {"d", i % 90},
                    {"e", i % 400},
                    {"b", i % 30},
                    {"f", 12.5},
                    {"g", nullptr},
                    {"a", i % 7},
                    {"h", i % 11},
                    {"i", 0},
                    {"k", "20261201120000"},
                    {"l", "20261201120000"}};
    }
    // The list is stored as a string inside an outer object, so reading it takes two parses and
    // writing it two dumps.
    return json{{"data", data.dump()}}.dump();
}

/// A finished play as the game records it: in one transaction, the catalogue is read, the
/// level's counters go up and the catalogue is written back.
struct PlayWork {
    // Must be above zero, as Once takes remainders by it, and must match the number given to
    // Catalogue.
    int levels = 0;
    void Prepare(Player& player, int i) {
        player.Await<services::LoginResult>([&](auto reply) {
            player.Client().LoginWithCustomId("bench-plays-" + std::to_string(i), true, reply);
        });
    }
    void Once(Player& player, int i, Load& load) {
        // Client 2 after 5 successes, among 1,000 levels: 2 * 7919 + 5 = 15843, so level 843 by
        // Maker 67. Clients start on different levels and move on by one with each success; after
        // a failure the same level is tried again.
        const std::string id = "online_mapLevel " +
                               std::to_string((i * 7919 + load.latencies.size()) % levels) + " (by Maker " +
                               std::to_string(((i * 7919 + load.latencies.size()) % levels) % 97) + ")";
        Count(load, player.Await<std::string>([&](auto reply) {
            // Whichever level is played, all clients rewrite the same document, so their
            // transactions compete for it. The id is captured by value, so the function does not
            // lean on this stack frame.
            player.Client().RunTransaction(
                [id](services::Transaction& tx) {
                    auto doc = tx.Get("maps", "listWithParams");
                    if (!doc) throw services::Error{services::ErrorCode::kNotFound, "no catalogue"};
                    json params = json::parse(*doc);
                    nlohmann::ordered_json data =
                        nlohmann::ordered_json::parse(params.at("data").get<std::string>());
                    // at() throws for an unknown id, where operator[] would quietly add an entry.
                    auto& entry = data.at(id);
                    entry["c"] = entry["c"].get<int64_t>() + 1;
                    entry["d"] = entry["d"].get<int64_t>() + 1;
                    entry["k"] = "20261229120000";
                    tx.Set("maps", "listWithParams", json{{"data", data.dump()}}.dump());
                    return std::string("done");
                },
                reply);
        }));
    }
};

// The catalogue is written straight into the database and that World is closed before the server
// opens the file. A catalogue the store refuses ends the benchmark with the reason.
void BM_FinishedPlays(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const fs::path folder = FreshFolder("plays");
    {
        services::Error error;
        services::WorldOptions options;
        options.path = (folder / "world.sqlite").string();
        auto world = services::World::Open(options, &error);
        const std::string catalogue = Catalogue(levels);
        // Reported beside the rate because each play reads and writes the whole document.
        state.counters["catalogue KB"] = static_cast<double>(catalogue.size()) / 1024.0;
        const services::Error written = world->SetOperatorDocument("maps", "listWithParams", catalogue);
        if (written.code != services::ErrorCode::kNone) {
            state.SkipWithError(("the catalogue cannot be stored: " + written.message).c_str());
            return;
        }
    }
    Server server(folder / "world.sqlite");
    for (auto _ : state) {
        double seconds = 0;
        Load load = RunPlayers(server.Address(), PlayWork{levels}, &seconds);
        state.SetIterationTime(seconds);
        state.counters["plays/s"] = static_cast<double>(load.latencies.size()) / seconds;
        state.counters["p99 ms"] = Percentile(load.latencies, 0.99);
        state.counters["failed"] = static_cast<double>(load.failures);
    }
    fs::remove_all(folder);
}
// Two catalogue sizes, ten times apart, show how the cost of a play grows with the list.
BENCHMARK(BM_FinishedPlays)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace bench
