#include "tools/levelplay/level_search.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "game/playmode/playmode_manager.hpp"

namespace levelplay {
namespace {

struct Candidate {
    TouchList touches;
    double score = -1e9;
    bool won = false;
};

double Distance(Offset a, Offset b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One random gesture after the list's last one: mostly jumps (a tap below the robot sends it the
// other way), sometimes a tap above (a slide on the ground, a flip in the air) or a flick (a dash).
Gesture RandomGesture(std::mt19937& random, double after) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Gesture g;
    g.time = after + 0.05 + unit(random) * 1.2;
    const double kind = unit(random);
    const double pi = std::numbers::pi;
    auto point = [&](double angle) {
        return Offset{static_cast<float>(std::cos(angle) * 1.5), static_cast<float>(std::sin(angle) * 1.5)};
    };
    if (kind < 0.70) {
        g.kind = Gesture::Kind::Tap;
        g.at = point(pi + unit(random) * pi);  // below the robot
    } else if (kind < 0.80) {
        g.kind = Gesture::Kind::Hold;
        g.at = point(pi + unit(random) * pi);
        // Mostly short; sometimes long, for a propeller flight.
        g.seconds = unit(random) < 0.7 ? 0.1 + unit(random) * 0.4 : 0.5 + unit(random) * 2.5;
    } else if (kind < 0.93) {
        g.kind = Gesture::Kind::Tap;
        g.at = point(unit(random) * pi);  // above the robot
    } else {
        g.kind = Gesture::Kind::Swipe;
        const double angle = unit(random) * 2 * pi;
        g.at = {0.0f, 0.0f};
        g.to = {static_cast<float>(std::cos(angle) * 3), static_cast<float>(std::sin(angle) * 3)};
        g.seconds = 0.1;
    }
    // Round to what the list's text keeps, so a found list replays exactly.
    auto round = [](double v) { return std::round(v * 100.0) / 100.0; };
    g.time = round(g.time);
    g.at = {static_cast<float>(round(g.at.x)), static_cast<float>(round(g.at.y))};
    g.to = {static_cast<float>(round(g.to.x)), static_cast<float>(round(g.to.y))};
    g.seconds = round(g.seconds);
    return g;
}

// How many pieces of the win condition still stand.
int PiecesStillNeeded() {
    int left = 0;
    for (const auto& [type, count] : game::PlaymodeManager::NeedToWin) left += std::max(0, count);
    return left;
}

double EndOf(const TouchList& touches) {
    if (touches.empty()) return 0.0;
    const Gesture& last = touches.back();
    return last.time + last.seconds + 0.05;
}

// How good a list is: won beats everything; else nearer the finish at the end (and on the way),
// with a little for every piece of the win condition gone.
Candidate Evaluate(support::Harness& game, const game::Level& level, TouchList touches) {
    const Offset finish{level.StructInfo.FinishPosition.x + 0.5f, level.StructInfo.FinishPosition.y + 0.5f};
    double nearest = 1e9;
    RunOptions options;
    options.afterLastGesture = 1.5;
    options.eachFrame = [&](double) {
        if (auto robot = RobotPosition()) nearest = std::min(nearest, Distance(*robot, finish));
    };
    const Outcome outcome = PlayLevel(game, level, touches, options);
    Candidate c;
    c.touches = std::move(touches);
    c.won = outcome.Won();
    if (c.won) {
        c.score = 1e6 - outcome.seconds;
    } else if (outcome.end == Outcome::End::Lost) {
        c.score = -1e5 - nearest;
    } else {
        const Offset end = RobotPosition().value_or(Offset{});
        c.score = -Distance(end, finish) - 0.3 * nearest - 0.02 * static_cast<double>(c.touches.size()) -
                  8.0 * PiecesStillNeeded();
    }
    return c;
}

}  // namespace

std::optional<TouchList> SearchTouches(support::Harness& game, const game::Level& level,
                                       const SearchOptions& options) {
    std::mt19937 random(options.seed);
    std::vector<Candidate> beam = {Evaluate(game, level, options.from)};
    if (beam[0].won) return beam[0].touches;
    int tries = 1;
    while (tries < options.tries) {
        std::vector<Candidate> next = beam;
        for (const Candidate& parent : beam) {
            if (static_cast<int>(parent.touches.size()) >= options.longestList) continue;
            for (int b = 0; b < options.branches && tries < options.tries; ++b, ++tries) {
                TouchList grown = parent.touches;
                grown.push_back(RandomGesture(random, EndOf(grown)));
                Candidate child = Evaluate(game, level, std::move(grown));
                if (child.won) return child.touches;
                next.push_back(std::move(child));
            }
        }
        std::sort(next.begin(), next.end(),
                  [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        // Keep the best, but not many copies of one list.
        beam.clear();
        for (Candidate& c : next) {
            if (static_cast<int>(beam.size()) >= options.beamWidth) break;
            beam.push_back(std::move(c));
        }
        if (options.report) {
            options.report("tries " + std::to_string(tries) + ", best " + std::to_string(beam.front().score) +
                           " with " + std::to_string(beam.front().touches.size()) + " touches");
        }
        if (std::all_of(beam.begin(), beam.end(), [&](const Candidate& c) {
                return static_cast<int>(c.touches.size()) >= options.longestList;
            })) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace levelplay
