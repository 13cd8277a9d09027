// Finds touches that win a shipped level, headless and many times faster than real time:
//   bopvex-levelsearch [--tries N] [--seed N] [--from FILE] [-o FILE] MAP.txt
//   bopvex-levelsearch --check MAP.txt     (replays the map's .touches once)
//   bopvex-levelsearch --prune MAP.txt     (drops the gestures of the .touches the win does not need)
// The map must have been built: the level is read from the document the build made of it. A level
// that is not shipped (the tests' own world) is searched from its built document, LEVEL.json.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "support/game_launch.hpp"
#include "tools/levelplay/level_files.hpp"
#include "tools/levelplay/level_search.hpp"

namespace {

int Usage() {
    std::cerr << "usage: bopvex-levelsearch [--tries N] [--seed N] [--from FILE] [-o FILE] MAP.txt\n"
                 "       bopvex-levelsearch --check MAP.txt\n"
                 "       bopvex-levelsearch --trace MAP.txt   (the check, printing where the robot is)\n"
                 "       bopvex-levelsearch --prune MAP.txt   (drops the gestures the win does not need)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    levelplay::SearchOptions options;
    std::string map, output, from;
    bool check = false;
    bool trace = false;
    bool prune = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        try {
            if (arg == "--tries")
                options.tries = std::stoi(value());
            else if (arg == "--seed")
                options.seed = static_cast<uint32_t>(std::stoul(value()));
            else if (arg == "--from")
                from = value();
            else if (arg == "-o")
                output = value();
            else if (arg == "--check")
                check = true;
            else if (arg == "--trace")
                check = trace = true;
            else if (arg == "--prune")
                prune = true;
            else if (!arg.empty() && arg[0] == '-')
                return Usage();
            else
                map = arg;
        } catch (const std::exception&) {
            return Usage();
        }
    }
    if (map.empty()) return Usage();
    auto levels = levelplay::ShippedLevels();
    const levelplay::ShippedLevel* shipped = levelplay::FindShipped(levels, map);
    if (!shipped && map.size() > 5 && map.ends_with(".json")) {
        levelplay::ShippedLevel document;
        document.id = map;
        document.documentAsset = std::filesystem::absolute(map).string();
        document.touchesPath = std::filesystem::path(map).replace_extension(".touches").string();
        levels.push_back(document);
        shipped = &levels.back();
    }
    if (!shipped) {
        std::cerr << map << ": not a shipped level map (assets/levels/training or assets/levels/world)\n";
        return 1;
    }
    try {
        const game::Level level = levelplay::LoadShipped(*shipped);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device is needed to play headless
        support::Harness game(support::Game());
        if (!support::ReachMenu(game)) {
            std::cerr << "the game did not reach its menu\n";
            return 1;
        }
        // Wins the way the replay test plays it: after an untouched run.
        auto wins = [&](const levelplay::TouchList& touches) {
            levelplay::PlayLevel(game, level, {}, {.afterLastGesture = 12.0});
            return levelplay::PlayLevel(game, level, touches).Won();
        };
        if (prune) {
            levelplay::TouchList touches = levelplay::ReadTouchList(shipped->touchesPath);
            if (touches.empty() || !wins(touches)) {
                std::cerr << shipped->id << ": its touches do not win it\n";
                return 1;
            }
            const size_t before = touches.size();
            // From the last gesture back, so that a dropped one does not move the ones before it.
            for (size_t i = touches.size(); i-- > 0;) {
                levelplay::TouchList fewer = touches;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (!fewer.empty() && wins(fewer)) touches = std::move(fewer);
            }
            std::ofstream(shipped->touchesPath, std::ios::trunc) << levelplay::FormatTouchList(touches);
            std::cout << shipped->id << ": " << before << " gestures, " << touches.size() << " needed\n";
            return 0;
        }
        if (check) {
            const auto touches = levelplay::ReadTouchList(shipped->touchesPath);
            const levelplay::Outcome idle = levelplay::PlayLevel(game, level, {}, {.afterLastGesture = 12.0});
            levelplay::RunOptions run;
            if (trace) {
                // Where the robot is every tenth of a second, to see what a list does.
                run.eachFrame = [](double t) {
                    const int frame = static_cast<int>(t * 60.0 + 0.5);
                    if (frame % 6 != 0) return;
                    if (auto p = levelplay::RobotPosition())
                        std::printf("%6.2f  %6.2f %6.2f\n", t, p->x, p->y);
                };
            }
            const levelplay::Outcome played = levelplay::PlayLevel(game, level, touches, run);
            std::cout << shipped->id << ": untouched " << levelplay::Describe(idle.end) << "; its "
                      << touches.size() << " touches " << levelplay::Describe(played.end) << " after "
                      << played.seconds << " s\n";
            return played.Won() && !idle.Won() ? 0 : 1;
        }
        if (!from.empty()) options.from = levelplay::ReadTouchList(from);
        options.report = [](const std::string& line) { std::cerr << line << "\n"; };
        const auto found = levelplay::SearchTouches(game, level, options);
        if (!found) {
            std::cerr << shipped->id << ": no winning touches in " << options.tries << " tries\n";
            return 1;
        }
        // Some levels carry state from one play to the next; keep only a list that wins the way the
        // replay test plays it, after an untouched run.
        levelplay::PlayLevel(game, level, {}, {.afterLastGesture = 12.0});
        if (!levelplay::PlayLevel(game, level, *found).Won()) {
            std::cerr << shipped->id << ": the touches found do not win again after an untouched run; "
                      << "try another --seed\n";
            return 1;
        }
        const std::string text = levelplay::FormatTouchList(*found);
        if (output.empty()) {
            std::cout << text;
        } else {
            std::ofstream(output, std::ios::trunc) << text;
            std::cerr << "wrote " << output << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
