/*
 * Drives the game one frame at a time and turns a list of gestures into finger events placed
 * relative to the robot. PlayLevel sets drawing, has StartLevel load the scene, then lets
 * PlayTouches feed the gestures and watch for the game-over event. The level handed over in
 * LevelBuilder::_LevelForBuild is shared by both steps: the first sets it and the second reads its
 * time limit.
 */
#include "tools/levelplay/level_run.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace levelplay {
namespace {

using game::PlaymodeManager;

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kLevelSeed = 20261229;
// How many seconds before its listed time a gesture is first offered to startGesture. It has to
// exceed the earliest start a caller wants; the default HumanErrors stray by at most 0.12.
constexpr double kEarliest = 0.15;

engine::Vec2 Around(Offset robot, Offset offset) {
    return {robot.x + offset.x, robot.y + offset.y};
}

}  // namespace

const char* Describe(Outcome::End end) {
    switch (end) {
        case Outcome::End::Won:
            return "won";
        case Outcome::End::Lost:
            return "lost";
        case Outcome::End::TimedOut:
            return "neither won nor lost in time";
        case Outcome::End::NotStarted:
            return "did not start";
    }
    return "?";
}

std::optional<Offset> RobotPosition() {
    engine::Transform* robot = PlaymodeManager::GetPlayer();
    if (!robot) return std::nullopt;
    const engine::Vec2 p = robot->Position();
    return Offset{p.x, p.y};
}

// With no manager, no player or no state yet, the robot counts as airborne.
bool RobotOnGround() {
    PlaymodeManager* manager = PlaymodeManager::_instance.Get();
    game::PlayerController* robot = manager ? manager->player.Get() : nullptr;
    if (!robot || !robot->State()) return false;
    return robot->StateIs<game::StandingState>() || robot->StateIs<game::LandingState>() ||
           robot->StateIs<game::SlidingState>() || robot->StateIs<game::StickState>();
}

bool StartLevel(support::Harness& game, const game::Level& level) {
    // Every play of a level sees the same dice, so a list that won once wins again, whatever was
    // played before it in the same run.
    game.Engine().GetRandom().Seed(kLevelSeed);
    // Must be set before the scene loads, since the build takes its level from here.
    game::LevelBuilder::_LevelForBuild = level;
    game::AppManager::LoadScene(game::scene_index::kPlaymode);
    // The load happens at the end of a frame, the build in the scene's first start.
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        PlaymodeManager* manager = PlaymodeManager::_instance.Get();
        if (manager && manager->game && RobotPosition()) return true;
    }
    return false;
}

Outcome PlayTouches(support::Harness& game, const TouchList& touches, const RunOptions& options) {
    Outcome outcome;
    std::optional<bool> result;
    // Only the first result counts; a later event in the same play cannot overturn it.
    const auto subscription = PlaymodeManager::_GameOver.SubscribeForever([&](bool win) {
        if (!result) result = win;
    });
    int frames = 0;
    // Time is counted in frames, not read from a clock, so 90 frames are 1.5 seconds however fast
    // they run.
    auto now = [&] { return frames * kFrame; };
    // Runs whole frames, noting the end; false once the level has ended.
    auto run = [&](double seconds) {
        // Rounds to the nearest frame: 0.045 s is 2.7 frames and runs 3. A negative span, from a
        // moment already past, runs none.
        const int count = std::max(0, static_cast<int>(seconds / kFrame + 0.5));
        for (int i = 0; i < count && !result; ++i) {
            game.Frames(1);
            ++frames;
            if (options.eachFrame) options.eachFrame(now());
        }
        return !result;
    };
    auto screen = [&](Offset offset) {
        const Offset robot = RobotPosition().value_or(Offset{});
        return game.ScreenOf(Around(robot, offset));
    };

    const game::Level& level = game::LevelBuilder::_LevelForBuild;
    double limit = options.longest;
    // A level limit of 20 gives 21 here, leaving the game a second to announce its own end first.
    // A limit of zero or less leaves options.longest in force.
    if (level.StructInfo.TimeLimit > 0) limit = std::min(limit, level.StructInfo.TimeLimit + 1.0);
    for (size_t index = 0; index < touches.size(); ++index) {
        // A copy, because startGesture may change the gesture while the caller's list stays as it
        // was.
        Gesture g = touches[index];
        // A person may be a little early; they are asked from a moment before the listed time.
        const double ask = options.startGesture ? g.time - kEarliest : g.time;
        // If earlier gestures overran this moment, there is no wait and the gesture comes late.
        if (ask > now() && !run(ask - now())) break;
        if (options.startGesture) {
            while (!result && now() < limit && !options.startGesture(index, g, now())) run(kFrame);
        }
        if (result || now() >= limit) break;
        switch (g.kind) {
            case Gesture::Kind::Hold: {
                // The point is fixed when the finger goes down; it does not follow the robot as it
                // moves.
                const engine::Vec2 at = screen(g.at);
                game.Down(at);
                run(std::max(kFrame, g.seconds));
                // Sent even when the level ended during the hold, so no finger stays down for the
                // next play.
                game.Up(at);
                // Gives the release a frame of its own before the next gesture can press.
                run(kFrame);
                break;
            }
            case Gesture::Kind::Tap: {
                const engine::Vec2 at = screen(g.at);
                game.Down(at);
                run(kFrame);
                game.Up(at);
                run(kFrame);
                break;
            }
            case Gesture::Kind::Swipe: {
                const engine::Vec2 from = screen(g.at);
                const engine::Vec2 to = screen(g.to);
                // A swipe of 0.1 s makes 6 moves, the last exactly at its end point. At least one
                // step keeps the division below from being by zero.
                const int steps = std::max(1, static_cast<int>(g.seconds / kFrame + 0.5));
                game.Down(from);
                run(kFrame);
                for (int i = 1; i <= steps; ++i) {
                    const float k = static_cast<float>(i) / static_cast<float>(steps);
                    game.Move({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
                    run(kFrame);
                }
                game.Up(to);
                run(kFrame);
                break;
            }
        }
    }
    const double lastEnd = now();
    // With a limit of 21 and the last gesture over at 18, the default 6 seconds are cut to 3.
    if (!result) run(std::min(limit, lastEnd + options.afterLastGesture) - now());
    // The handler refers to this function's locals, so it must be gone before they are.
    PlaymodeManager::_GameOver.Unsubscribe(subscription);

    outcome.seconds = now();
    outcome.end = !result ? Outcome::End::TimedOut : *result ? Outcome::End::Won : Outcome::End::Lost;
    return outcome;
}

Outcome PlayLevel(support::Harness& game, const game::Level& level, const TouchList& touches,
                  const RunOptions& options) {
    game.App().GetRenderer().SetDrawing(options.draw);
    Outcome outcome;
    // If the level does not start, the outcome keeps its defaults: NotStarted after 0 seconds.
    if (StartLevel(game, level)) outcome = PlayTouches(game, touches, options);
    game.App().GetRenderer().SetDrawing(true);
    return outcome;
}

}  // namespace levelplay
