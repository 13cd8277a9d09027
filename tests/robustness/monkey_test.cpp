// Random taps, drags, typing and back keys through the whole app, with the services sound, slow
// and failing: nothing crashes, no callback's exception is logged, and the back key always leads
// to the menu again. And the same scenes loaded 500 times leave the live objects and the heap flat.
#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/log.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/scene_index.hpp"
#include "support/game_launch.hpp"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

int MonkeyActions() {
    const char* actions = std::getenv("BOPVEX_MONKEY_ACTIONS");
    return actions ? std::max(1, std::atoi(actions)) : 400;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of the log that tell of an exception caught around a callback or a routine.
std::vector<std::string> LoggedFailures(const fs::path& log) {
    std::vector<std::string> failures;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[error]", 0) == 0 && line.find(" failed") != std::string::npos)
            failures.push_back(line);
    return failures;
}

/// Presses back until the menu is on screen; whether it came.
bool BackToMenu(support::Harness& game) {
    for (int i = 0; i < 12 && !game.Quit(); ++i) {
        if (game.Engine().SceneName() == "Menu") return true;
        game.Back();
        game.Frames(40);
    }
    return game.Engine().SceneName() == "Menu";
}

void Monkey(const services::ServiceFaults& faults, uint64_t seed) {
    support::LaunchOptions options;
    options.faults = faults;
    options.seed = seed;
    support::Harness game(support::Game(options));
    const fs::path log = game.DataFolder() / "monkey.log";
    engine::log::SetFile(log.string());
    ASSERT_TRUE(support::ReachMenu(game));
    std::mt19937_64 random(seed);
    const Vec2 size = game.WindowSize();
    auto anywhere = [&] {
        return Vec2{static_cast<float>(random() % static_cast<uint64_t>(size.x)),
                    static_cast<float>(random() % static_cast<uint64_t>(size.y))};
    };
    const char* const typed[] = {
        "Robo", "a@b.c", "secret1", "<color=#ff0000>x", "\xc3\xa9\xe2\x82\xac", "12345678901234567890"};
    const int actions = MonkeyActions();
    for (int i = 0; i < actions && !game.Quit(); ++i) {
        switch (random() % 12) {
            case 0:
                game.Back();
                break;
            case 1:
                game.Type(typed[random() % std::size(typed)]);
                break;
            case 2:
                game.Swipe(anywhere(), anywhere(), 4 + static_cast<int>(random() % 8));
                break;
            case 3:
                game.Drag(anywhere(), anywhere(), 10);
                break;
            case 4:
                game.Hold(anywhere(), 0.6);
                break;
            case 5:
                game.Frames(30);  // let answers and tweens land
                break;
            default:
                game.Tap(anywhere());
                break;
        }
        game.Frames(2);
        if (i % 150 == 149) {
            ASSERT_TRUE(BackToMenu(game)) << "the back key does not lead to the menu from "
                                          << game.Engine().SceneName() << " after " << i + 1 << " actions";
        }
    }
    if (!game.Quit()) {
        EXPECT_TRUE(BackToMenu(game)) << "stuck in " << game.Engine().SceneName();
    }
    const auto failures = LoggedFailures(log);
    EXPECT_TRUE(failures.empty()) << failures.size() << " logged failures, the first: " << failures.front();
}

TEST(Monkey, RandomPlayWithSoundServices) {
    Monkey({}, 3);
}

TEST(Monkey, RandomPlayWithSlowServicesAnsweringOutOfOrder) {
    services::ServiceFaults slow;
    slow.delay = std::chrono::milliseconds(400);
    slow.reorder = std::chrono::milliseconds(300);
    Monkey(slow, 5);
}

TEST(Monkey, RandomPlayWithFailingServices) {
    services::ServiceFaults failing;
    failing.failure_rate = 0.6;
    failing.seed = 9;
    Monkey(failing, 7);
}

/// The menu, a level and the editor in turn, 500 loads: the second half adds nothing lasting.
TEST(SceneLoads, FiveHundredLoadsLeaveMemoryFlat) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    const game::Level level = game::level_document::Read(
        ReadFile(fs::path(BOPVEX_GENERATED_ASSET_DIR) / "world" / "levels" / "first_hop.json"));
    auto load = [&](int i) {
        switch (i % 3) {
            case 0:
                game::LevelBuilder::SetLocalLevel();
                game::LevelBuilder::_LevelForBuild = level;
                game::AppManager::LoadScene(game::scene_index::kPlaymode);
                break;
            case 1:
                game::AppManager::LoadScene(game::scene_index::kEditor);
                break;
            default:
                game::AppManager::LoadScene(game::scene_index::kMenu);
                break;
        }
        game.Frames(4);
    };
    engine::HandleTable& table = engine::HandleTable::Instance();
    size_t liveAt300 = 0;
    size_t heapAt300 = 0;
    for (int i = 0; i < 500; ++i) {
        load(i);
        if (i == 299) {  // a menu, after the first loads warmed every cache
            liveAt300 = table.LiveCount();
            heapAt300 = mallinfo2().uordblks;
        }
    }
    game::AppManager::LoadScene(game::scene_index::kMenu);
    game.Frames(4);
    // Load 300 and load 500 are both menus.
    EXPECT_LE(table.LiveCount(), liveAt300 + liveAt300 / 100) << "objects live on after their scene";
#if defined(__SANITIZE_ADDRESS__)
    (void)heapAt300;  // the sanitizer's allocator keeps freed memory aside for a while
#else
    EXPECT_LE(mallinfo2().uordblks, heapAt300 + heapAt300 / 20 + (1u << 20))
        << "the heap grows with every load";
#endif
}

}  // namespace
}  // namespace robustness
