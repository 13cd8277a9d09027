// Measures how often people win each world level and writes the counts into the maps:
//   bopvex-levelmeasure [--plays N] [--seed N] [--dry-run] [MAP.txt | FOLDER]...
// Each play follows the level's winning touches the way a person would, with human-sized errors
// of timing and aim, timing each touch by what the robot does and aiming where the winning run
// landed (see human_play.hpp); the plays and wins become the map's counters line, the level's
// starting counters in the world (with --dry-run they are only printed).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "game/ads/results_ads.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "support/game_launch.hpp"
#include "tools/levelmap/level_map.hpp"
#include "tools/levelplay/human_play.hpp"
#include "tools/levelplay/level_files.hpp"
#include "tools/levelplay/level_run.hpp"

namespace {

// A period of results no measure reaches.
constexpr int kNoCard = 1 << 30;

using levelplay::TouchList;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    int plays = 120;
    uint32_t seed = 7;
    std::vector<std::string> wanted;
    bool write = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dry-run")
            write = false;
        else if (arg == "--plays" && i + 1 < argc)
            plays = std::max(101, std::atoi(argv[++i]));
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<uint32_t>(std::atol(argv[++i]));
        else
            wanted.push_back(arg);
    }
    namespace fs = std::filesystem;
    std::vector<levelplay::ShippedLevel> chosen;
    for (const levelplay::ShippedLevel& level : levelplay::ShippedLevels()) {
        if (level.training) continue;
        bool take = wanted.empty();
        for (const std::string& w : wanted) {
            std::error_code ec;
            if (fs::is_directory(w) ? fs::equivalent(fs::path(level.mapPath).parent_path(), w, ec)
                                    : fs::equivalent(level.mapPath, w, ec)) {
                take = true;
            }
        }
        if (take) chosen.push_back(level);
    }
    // The documents are read before the game starts: once it runs, its assets are those of the
    // test world, whose own levels may carry the same names.
    std::vector<std::optional<game::Level>> levels;
    std::vector<std::string> loadErrors;
    for (const levelplay::ShippedLevel& shipped : chosen) {
        try {
            levels.emplace_back(levelplay::LoadShipped(shipped));
            loadErrors.emplace_back();
        } catch (const std::exception& e) {
            levels.emplace_back();
            loadErrors.emplace_back(e.what());
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device is needed to play headless
    std::map<std::string, int> bands;
    int failures = 0;
    for (size_t index = 0; index < chosen.size(); ++index) {
        const levelplay::ShippedLevel& shipped = chosen[index];
        try {
            if (!levels[index]) throw std::runtime_error(loadErrors[index]);
            const game::Level& level = *levels[index];
            const TouchList touches = levelplay::ReadTouchList(shipped.touchesPath);
            if (touches.empty()) throw std::runtime_error("no touches to measure with");
            // Each level in a game of its own, as the replay test plays it: what one level's pieces
            // keep between plays does not reach the next level.
            support::Harness game(support::Game());
            if (!support::ReachMenu(game)) throw std::runtime_error("the game did not reach its menu");
            // A person closes the tip card that follows every few results; the measure never sees
            // one, so that a card cannot stand between later plays and the robot.
            game::WinAds::remote_Wins_For_Short_Ad = kNoCard;
            game::DefeatAds::remote_Defeats_For_Short_Ad = kNoCard;
            // As the replay test plays it: some pieces keep state from one play to the next.
            levelplay::PlayLevel(game, level, {}, {.afterLastGesture = 12.0});
            const levelplay::Plan plan = levelplay::ReadPlan(game, level, touches);
            if (!plan.won) throw std::runtime_error("its touches do not win it");
            std::mt19937 random(seed);
            int wins = 0;
            for (int play = 0; play < plays; ++play) {
                if (levelplay::PlayAsPerson(game, level, touches, plan, random).Won()) ++wins;
            }
            const std::string text = ReadText(shipped.mapPath);
            if (write) {
                std::ofstream(shipped.mapPath, std::ios::binary | std::ios::trunc)
                    << levelmap::WithCounters(text, {plays, wins});
            }
            game::Results results;
            results.plays = plays;
            results.wins = wins;
            results.fails = plays - wins;
            float rate = 0;
            results.TryWinrate(rate);
            std::string band;
            game::DifficultyColors::Evaulate(rate, band);
            ++bands[band];
            std::cout << shipped.id << ": " << wins << " of " << plays << " won (" << std::lround(rate)
                      << "%, " << band << ")\n";
        } catch (const std::exception& e) {
            std::cerr << shipped.id << ": " << e.what() << "\n";
            ++failures;
        }
    }
    std::cout << "bands:";
    for (const auto& [band, count] : bands) std::cout << " " << band << " " << count;
    std::cout << "\n";
    return failures ? 1 : 0;
}
