/*
 * Keeps one game app for the process, driven by a hand-moved clock, and makes the levels that are
 * played in it. Game() builds the app on first use and settles it; Frame() moves the clock and
 * then ticks, so game time does not depend on how long a frame takes to compute. Play() hands a
 * level over through static members of LevelBuilder, loads the play scene and steps frames until
 * the player exists. The level makers just return data and need no app.
 */
#include "game_fixture.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "content/game_setup.hpp"
#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace bench {
namespace {

using game::Block;
using game::BlockType;

std::unique_ptr<engine::App> g_app;
engine::ManualClock g_clock;
bool g_window = false;

Block At(BlockType type, int x, int y) {
    Block block;
    block.BlockType = type;
    block.BlockLayer = game::BlockLayer::middleLayer;
    block.BlockPosition = {x, y, 0};
    block.ConnectedBlockPos = {-1, -1, -1};
    return block;
}

game::Level Empty(int screensX, int screensY) {
    game::Level level;
    level.MetaData.LevelName = "Bench";
    level.StructInfo.levelScreens = {screensX, screensY};
    level.StructInfo.TimeLimit = 999;
    level.StructInfo.AllJumpsLimit = -1;
    level.StructInfo.GroundJumpsLimit = -1;
    return level;
}

// Both corners are inclusive. The side walls leave out the top and bottom rows, so no cell is
// placed twice: a room of 10 by 6 takes 20 + 8 = 28 blocks.
void Room(game::Level& level, int x0, int y0, int x1, int y1) {
    auto& tiles = level.StructInfo.BlockTiles;
    for (int x = x0; x <= x1; ++x) {
        tiles.push_back(At(BlockType::constantBlock, x, y0));
        tiles.push_back(At(BlockType::constantBlock, x, y1));
    }
    for (int y = y0 + 1; y < y1; ++y) {
        tiles.push_back(At(BlockType::constantBlock, x0, y));
        tiles.push_back(At(BlockType::constantBlock, x1, y));
    }
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The flag is read when StartGame() builds the app, so a later call does not change a running one.
void UseWindow() {
    g_window = true;
}

// The process id keeps benches running side by side apart, and the path stays the same between
// StartGame() and StopGame().
std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("bopvex-bench-" + std::to_string(::getpid()));
}

engine::App& StartGame() {
    if (g_app) return *g_app;
    const auto folder = DataFolder();
    std::filesystem::create_directories(folder);
    engine::paths::SetDataFolder(folder);
    engine::log::SetQuiet(true);
    engine::AppOptions options;
    options.headless = !g_window;
    options.vsync = false;
    options.clock = g_clock.Function();
    g_app = std::make_unique<engine::App>(options);
    // Seeded before the game is configured, so that whatever the configuration draws from this
    // generator repeats from run to run.
    g_app->GetEngine().GetRandom().Seed(1);
    content::ConfigureGame(g_app->GetEngine());
    return *g_app;
}

// Does no harm when no app was made. The error code overload keeps a folder that cannot be removed
// from throwing at the end of the run.
void StopGame() {
    g_app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder(), ignored);
}

engine::App& Game() {
    if (g_app) return *g_app;
    StartGame();
    // StartGame() has set g_app by now, so the Game() call inside Frame() returns at once instead
    // of recursing.
    for (int i = 0; i < 30; ++i) Frame();
    return *g_app;
}

void Frame() {
    // The clock moves first, so the tick finds one whole frame of time passed.
    g_clock.Advance(engine::App::kFrame);
    Game().Tick();
}

bool Play(const game::Level& level) {
    // Makes sure the app exists, since g_app is used directly below.
    Game();
    game::LevelBuilder::SetLocalLevel();
    game::LevelBuilder::_LevelForBuild = level;
    game::AppManager::LoadScene(game::scene_index::kPlaymode);
    // Gives the load at most 120 frames, two seconds of game time, before reporting failure.
    for (int i = 0; i < 120; ++i) {
        Frame();
        if (g_app->GetEngine().SceneName() == "Playmode" && game::PlaymodeManager::_instance.Get() &&
            game::PlaymodeManager::GetPlayer())
            return true;
    }
    return false;
}

game::Level HeapLevel(int blocks) {
    game::Level level = Empty(10, 5);
    constexpr int kWidth = 201;
    int top = 0;
    for (int i = 0; i < blocks; ++i) {
        // With 26,000 blocks the last index, 25,999, falls in row 129, which holds 71 blocks; the
        // player then starts at height 131.
        top = i / kWidth;
        level.StructInfo.BlockTiles.push_back(At(BlockType::defaultBlock, i % kWidth, top));
    }
    level.StructInfo.PlayerSpawnPoint = {10, static_cast<float>(top + 2), 0};
    level.StructInfo.FinishPosition = {190, static_cast<float>(top + 2), 0};
    return level;
}

game::Level OneScreenLevel() {
    game::Level level = Empty(1, 1);
    constexpr int kWidth = 21, kRows = 18;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kWidth; ++x)
            level.StructInfo.BlockTiles.push_back(At(BlockType::defaultBlock, x, y));
    // The highest row is 17, so this is two above it, as in HeapLevel.
    level.StructInfo.PlayerSpawnPoint = {10, kRows + 1, 0};
    level.StructInfo.FinishPosition = {19, kRows + 1, 0};
    return level;
}

game::Level EnemyLevel() {
    game::Level level = Empty(2, 1);
    const BlockType kinds[] = {BlockType::redWalker,   BlockType::BlakWalker,   BlockType::redCrowler,
                               BlockType::testCrowler, BlockType::redFlyer,     BlockType::blackFlyer,
                               BlockType::redJumper,   BlockType::blackShooter, BlockType::redSpiker,
                               BlockType::ball};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 5; ++row) {
            // Rooms are 10 wide and 6 high and are spaced by just that, so neighbours touch
            // without sharing cells.
            const int x0 = 1 + column * 10, y0 = 1 + row * 6;
            Room(level, x0, y0, x0 + 9, y0 + 5);
            // The first eight kinds fill offsets 1 to 8 across, alternating between two heights;
            // the ninth and tenth land at (1, 3) and (2, 4), still inside the walls.
            for (int i = 0; i < 10; ++i)
                level.StructInfo.BlockTiles.push_back(
                    At(kinds[i], x0 + 1 + (i % 8), y0 + 1 + (i / 8) * 2 + (i % 2)));
        }
    }
    level.StructInfo.PlayerSpawnPoint = {2, 33, 0};
    level.StructInfo.FinishPosition = {38, 33, 0};
    // The player gets a room of its own above the top row of enemy rooms, which ends at height 30.
    Room(level, 0, 31, 4, 34);
    return level;
}

std::vector<std::pair<std::string, game::Level>> ShippedLevels() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* folder : {"levels/training", "world/levels"}) {
        const fs::path dir = fs::path(BOPVEX_BENCH_ASSET_DIR) / folder;
        // A missing folder is passed over, so the result can be empty.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the first level the same one in each run.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, game::Level>> levels;
    for (const auto& file : files)
        levels.emplace_back(file.stem().string(), game::level_document::Read(ReadFile(file)));
    return levels;
}

}  // namespace bench
