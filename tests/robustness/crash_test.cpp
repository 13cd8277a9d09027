// A process killed (-9) in the middle of a level save, a preference save or a server write, and a
// disk that takes no more or takes nothing: afterwards the old or the new data is there, whole, and a failed
// write is reported as failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "engine/device/paths.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/save_manager.hpp"
#include "services/world/world.hpp"

namespace robustness {
namespace {

namespace fs = std::filesystem;

fs::path Fresh(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("bopvex-crash-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// Runs `writes` in a child that is killed at a random moment, `kills` times; `check` looks at
/// what the child left after each kill.
void KillDuring(int kills, const std::function<void()>& writes, const std::function<void(int)>& check) {
    std::mt19937 random(42);
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            writes();
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        check(kill);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

/// A level whose every block says which save it came from.
game::Level Numbered(int number) {
    game::Level level;
    level.MetaData.LevelName = "Crash";
    level.StructInfo.levelScreens = {2, 2};
    level.StructInfo.TimeLimit = number % 1000 + 1;
    for (int i = 0; i < 3000; ++i) {
        game::Block block;
        block.BlockType = game::BlockType::defaultBlock;
        block.BlockLayer = game::BlockLayer::middleLayer;
        block.BlockPosition = {i % 40, i / 40, 0};
        block.ConnectedBlockPos = {-1, -1, -1};
        block.SwitchDelay = static_cast<float>(number % 1000);
        level.StructInfo.BlockTiles.push_back(block);
    }
    return level;
}

TEST(Crash, AKilledLevelSaveLeavesTheOldOrTheNewLevelWhole) {
    const fs::path folder = Fresh("levels");
    engine::paths::SetDataFolder(folder);
    game::SaveManager::SaveLevel(Numbered(0));
    KillDuring(
        20,
        [] {
            for (int n = 1;; ++n) game::SaveManager::SaveLevel(Numbered(n));
        },
        [](int) {
            const game::Level level = game::SaveManager::LoadLevel("Crash");  // throws when damaged
            ASSERT_EQ(level.StructInfo.BlockTiles.size(), 3000u);
            for (const auto& block : level.StructInfo.BlockTiles)
                ASSERT_EQ(block.SwitchDelay, level.StructInfo.BlockTiles.front().SwitchDelay)
                    << "a mixed save";
            const auto names = game::SaveManager::GetLevelsInFolder();
            ASSERT_EQ(names, std::vector<std::string>{"Crash"})
                << "a cut-off temporary file shows as a level";
        });
    fs::remove_all(folder);
}

TEST(Crash, AKilledPreferenceSaveLeavesTheOldOrTheNewValues) {
    const fs::path folder = Fresh("prefs");
    const fs::path file = folder / "prefs.json";
    {
        engine::Preferences prefs(file);
        for (int key = 0; key < 200; ++key) prefs.SetInt("key" + std::to_string(key), 0);
        ASSERT_TRUE(prefs.Save());
    }
    KillDuring(
        20,
        [&] {
            engine::Preferences prefs(file);
            for (int n = 1;; ++n) {
                for (int key = 0; key < 200; ++key) prefs.SetInt("key" + std::to_string(key), n);
                prefs.Save();
            }
        },
        [&](int) {
            engine::Preferences prefs(file);
            ASSERT_TRUE(prefs.HasKey("key0")) << "the preferences were lost";
            const int first = prefs.GetInt("key0");
            for (int key = 1; key < 200; ++key) ASSERT_EQ(prefs.GetInt("key" + std::to_string(key)), first);
            for (const auto& entry : fs::directory_iterator(folder))
                ASSERT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
                    << "a whole file was set aside as unreadable";
        });
    fs::remove_all(folder);
}

TEST(Crash, AKilledServerWriteLeavesTheWorldOpenAndEachWriteWholeOrAbsent) {
    const fs::path folder = Fresh("world");
    services::WorldOptions options;
    options.path = (folder / "world.sqlite").string();
    // Four players write at once, so that writes share the world's batches; each notes the last
    // write the world answered, which must be there after the kill.
    constexpr int kPlayers = 4;
    auto acked = [&](int player) { return folder / ("acked-" + std::to_string(player)); };
    KillDuring(
        15,
        [&] {
            services::Error error;
            auto world = services::World::Open(options, &error);
            if (!world) _exit(3);
            std::vector<std::thread> players;
            for (int p = 0; p < kPlayers; ++p) {
                players.emplace_back([&, p] {
                    const std::string id = "crash" + std::to_string(p);
                    auto login =
                        world->Handle("login.custom", R"({"custom_id":")" + id + R"(","create":true})", "");
                    const std::string ticket =
                        nlohmann::json::parse(login.body).at("ticket").get<std::string>();
                    const int note = ::open(acked(p).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                    for (int n = 1;; ++n) {
                        const std::string values =
                            "{\"values\":{\"A\":" + std::to_string(n) + ",\"B\":" + std::to_string(n) + "}}";
                        if (world->Handle("stats.update", values, ticket).error.code !=
                            services::ErrorCode::kNone)
                            continue;
                        char text[16];
                        std::snprintf(text, sizeof text, "%10d", n);
                        if (::pwrite(note, text, 10, 0) != 10) _exit(4);
                    }
                });
            }
            for (auto& player : players) player.join();
        },
        [&](int) {
            services::Error error;
            auto world = services::World::Open(options, &error);
            ASSERT_TRUE(world) << "the world does not open after a kill: " << error.message;
            for (int p = 0; p < kPlayers; ++p) {
                const std::string id = "crash" + std::to_string(p);
                auto login =
                    world->Handle("login.custom", R"({"custom_id":")" + id + R"(","create":false})", "");
                if (login.error.code == services::ErrorCode::kAccountNotFound)
                    continue;  // killed before the account
                ASSERT_EQ(login.error.code, services::ErrorCode::kNone) << login.error.message;
                const std::string ticket = nlohmann::json::parse(login.body).at("ticket").get<std::string>();
                auto stats = nlohmann::json::parse(world->Handle("stats.get", "{}", ticket).body);
                // Killed after the login and before the first write: neither value is there.
                EXPECT_EQ(stats.value("A", 0), stats.value("B", 0)) << "half a write: " << stats.dump();
                int answered = 0;
                std::ifstream(acked(p)) >> answered;
                EXPECT_GE(stats.value("A", 0), answered) << id << ": an answered write was lost";
            }
        });
    fs::remove_all(folder);
}

/// Runs `body` in a child that may write at most `bytes` to any file; its exit code.
int WithFullDisk(size_t bytes, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

fs::path PrefsFile(const fs::path& folder) {
    return folder / "prefs.json";
}

/// The data a failing disk must keep: a level saved in `folder` (the data folder from now on) and
/// a preference file beside it.
void SaveOldData(const fs::path& folder) {
    engine::paths::SetDataFolder(folder);
    game::SaveManager::SaveLevel(Numbered(1));
    engine::Preferences prefs(PrefsFile(folder));
    prefs.SetString("Name", "before");
    ASSERT_TRUE(prefs.Save());
}

void ExpectOldData(const fs::path& folder) {
    EXPECT_EQ(game::SaveManager::LoadLevel("Crash").StructInfo.TimeLimit, Numbered(1).StructInfo.TimeLimit);
    EXPECT_EQ(engine::Preferences(PrefsFile(folder)).GetString("Name"), "before");
}

TEST(Crash, AFullDiskFailsTheSaveAndKeepsTheOldData) {
    const fs::path folder = Fresh("full");
    ASSERT_NO_FATAL_FAILURE(SaveOldData(folder));
    const fs::path prefsFile = PrefsFile(folder);
    // The level save throws (the editor shows it as failed); the preference save answers false.
    EXPECT_EQ(WithFullDisk(4096,
                           [] {
                               try {
                                   game::SaveManager::SaveLevel(Numbered(2));
                                   return 1;
                               } catch (const game::LevelFileError&) {
                                   return 0;
                               } catch (...) {
                                   return 2;
                               }
                           }),
              0)
        << "a level save on a full disk did not report its failure";
    EXPECT_EQ(WithFullDisk(16,
                           [&] {
                               engine::Preferences prefs(prefsFile);
                               prefs.SetString("Name", std::string(4096, 'x'));
                               return prefs.Save() ? 1 : 0;
                           }),
              0)
        << "a preference save on a full disk answered success";
    ExpectOldData(folder);
    fs::remove_all(folder);
}

constexpr int kNoMount = 99;

/// Runs `body` in a child that sees `folder` as a read-only disk (the folder bound read-only in a
/// mount namespace of the child's own, so nothing outside it changes); its exit code, or kNoMount
/// when this system lets the test make no such mount.
int WithReadOnlyFolder(const fs::path& folder, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        const char* at = folder.c_str();
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(at, at, nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, at, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            _exit(kNoMount);
        }
        if (std::ofstream(folder / "probe") << "x") _exit(kNoMount);  // the mount did not hold
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

std::string TicketOf(const services::WorldResponse& login) {
    return nlohmann::json::parse(login.body).value("ticket", "");
}

/// What a world on a read-only disk answers: 0 when it refuses to open with a storage error, or
/// opens and fails every write while its reads give the old data; else the number of the check
/// that went wrong.
int ReadOnlyWorld(const std::string& path, const std::string& ticket) {
    services::Error error;
    services::WorldOptions options;
    options.path = path;
    auto world = services::World::Open(options, &error);
    if (!world) return error.code == services::ErrorCode::kStorage ? 0 : 1;
    using services::ErrorCode;
    if (world->Handle("stats.update", R"({"values":{"A":2}})", ticket).error.code == ErrorCode::kNone)
        return 2;
    const std::string write =
        R"({"writes":[{"op":"set","collection":"Scores","id":"kept","body":"{\"n\":2}"}]})";
    if (world->Handle("doc.commit", write, ticket).error.code == ErrorCode::kNone) return 3;
    if (world->Handle("login.device", R"({"device_id":"new"})", "").error.code == ErrorCode::kNone) return 4;
    auto stats = world->Handle("stats.get", "{}", ticket);
    if (stats.error.code != ErrorCode::kNone || nlohmann::json::parse(stats.body).value("A", 0) != 1)
        return 5;
    auto doc = world->Handle("doc.get", R"({"collection":"Scores","id":"kept"})", "");
    if (doc.error.code != ErrorCode::kNone ||
        nlohmann::json::parse(doc.body).value("body", "") != R"({"n":1})")
        return 6;
    return 0;
}

TEST(Crash, AReadOnlyDiskFailsEverySaveAndKeepsTheOldData) {
    const fs::path folder = Fresh("readonly");
    ASSERT_NO_FATAL_FAILURE(SaveOldData(folder));
    const fs::path prefsFile = PrefsFile(folder);
    // Two worlds: one closed cleanly, one left as a killed server leaves it, its log not yet copied back.
    const std::string closed = (folder / "closed.sqlite").string(),
                      killed = (folder / "killed.sqlite").string();
    std::map<std::string, std::string> tickets;
    for (const std::string& path : {closed, killed}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            services::Error error;
            services::WorldOptions options;
            options.path = path;
            auto world = services::World::Open(options, &error);
            if (!world) _exit(1);
            const std::string ticket =
                TicketOf(world->Handle("login.custom", R"({"custom_id":"ro","create":true})", ""));
            std::ofstream(path + ".ticket") << ticket;
            world->Handle("stats.update", R"({"values":{"A":1}})", ticket);
            world->Handle("doc.commit",
                          R"({"writes":[{"op":"set","collection":"Scores","id":"kept","body":"{\"n\":1}"}]})",
                          ticket);
            if (path == killed) _exit(0);  // no clean close
            world.reset();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream(path + ".ticket") >> tickets[path];
    }
    ASSERT_TRUE(fs::exists(killed + "-wal"));

    const int level = WithReadOnlyFolder(folder, [] {
        try {
            game::SaveManager::SaveLevel(Numbered(2));
            return 1;
        } catch (const game::LevelFileError&) {
            return 0;
        } catch (...) {
            return 2;
        }
    });
    if (level == kNoMount) GTEST_SKIP() << "no read-only mount can be made here (needs a mount namespace)";
    EXPECT_EQ(level, 0) << "a level save on a read-only disk did not report its failure";
    EXPECT_EQ(WithReadOnlyFolder(folder,
                                 [&] {
                                     engine::Preferences prefs(prefsFile);
                                     prefs.SetString("Name", "after");
                                     return prefs.Save() ? 1 : 0;
                                 }),
              0)
        << "a preference save on a read-only disk answered success";
    for (const std::string& path : {closed, killed}) {
        EXPECT_EQ(WithReadOnlyFolder(folder, [&] { return ReadOnlyWorld(path, tickets[path]); }), 0) << path;
    }

    // Writable again: everything is as it was before.
    ExpectOldData(folder);
    for (const std::string& path : {closed, killed}) {
        services::Error error;
        services::WorldOptions options;
        options.path = path;
        auto world = services::World::Open(options, &error);
        ASSERT_TRUE(world) << path << ": " << error.message;
        auto stats = world->Handle("stats.get", "{}", tickets[path]);
        EXPECT_EQ(nlohmann::json::parse(stats.body).value("A", 0), 1) << path << " " << stats.error.message;
        auto doc = world->Handle("doc.get", R"({"collection":"Scores","id":"kept"})", "");
        EXPECT_EQ(nlohmann::json::parse(doc.body).value("body", ""), R"({"n":1})") << path;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace robustness
