// The game's own frames, each beside its floor: a level that fills the world against one screen
// with the same view, two hundred enemies, the build of a full level, retries, and what a quiet
// frame of play allocates and draws.
#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_counter.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "game_fixture.hpp"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Plays the level (once per benchmark run), lets it settle, then times single frames; the
/// draw calls and allocations of those frames are reported beside the time.
void TimeFrames(benchmark::State& state, const game::Level& level, bool drawing) {
    if (!Play(level)) {
        state.SkipWithError("the level did not start");
        return;
    }
    engine::Renderer& renderer = Game().GetRenderer();
    renderer.SetDrawing(drawing);
    for (int i = 0; i < 60; ++i) Frame();
    uint64_t allocations = 0;
    int64_t drawCalls = 0;
    size_t scaled = 0;
    for (auto _ : state) {
        const uint64_t before = Allocations();
        Frame();
        allocations += Allocations() - before;
        drawCalls += renderer.Stats().drawCalls;
        scaled += renderer.Stats().scaled;
    }
    renderer.SetDrawing(true);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["draws/frame"] = static_cast<double>(drawCalls) / frames;
    if (drawing) state.counters["scaled/frame"] = static_cast<double>(scaled) / frames;
}

void BM_FrameOfFullLevel(benchmark::State& state) {
    TimeFrames(state, HeapLevel(26000), true);
}
void BM_FrameOfOneScreenLevel(benchmark::State& state) {
    TimeFrames(state, OneScreenLevel(), true);
}
BENCHMARK(BM_FrameOfOneScreenLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameOfFullLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// A frame of play of a shipped level with nothing spawning: the quiet frame's budget.
void BM_QuietFrameOfShippedLevel(benchmark::State& state) {
    TimeFrames(state, ShippedLevels().at(0).second, true);
}
BENCHMARK(BM_QuietFrameOfShippedLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The simulation alone (nothing drawn) with two hundred enemies walking, flying and shooting.
void BM_SimulatedFrameWith200Enemies(benchmark::State& state) {
    TimeFrames(state, EnemyLevel(), false);
}
BENCHMARK(BM_SimulatedFrameWith200Enemies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// From asking for the level to the robot standing in it, 26,000 blocks: the frames of the load.
void BM_BuildFullLevel(benchmark::State& state) {
    const game::Level heap = HeapLevel(26000), small = OneScreenLevel();
    for (auto _ : state) {
        state.PauseTiming();
        Play(small);
        state.ResumeTiming();
        if (!Play(heap)) state.SkipWithError("the level did not start");
    }
}
BENCHMARK(BM_BuildFullLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A retry of every shipped level: the frames from the press to the robot standing again, and
/// the time they take.
void BM_RetryShippedLevels(benchmark::State& state) {
    const auto levels = ShippedLevels();
    int worstFrames = 0;
    double worstMs = 0;
    for (auto _ : state) {
        for (const auto& [name, level] : levels) {
            state.PauseTiming();
            Play(level);
            for (int i = 0; i < 30; ++i) Frame();
            const engine::Handle<game::PlaymodeManager> old = game::PlaymodeManager::_instance;
            state.ResumeTiming();
            const auto start = Clock::now();
            if (auto* ui = game::PlaymodeUIManager::_instance.Get()) ui->OnRestartButtonClick();
            int frames = 0;
            do {
                Frame();
                ++frames;
            } while (frames < 60 && (old.Alive() || !game::PlaymodeManager::_instance.Alive() ||
                                     !game::PlaymodeManager::GetPlayer()));
            worstFrames = std::max(worstFrames, frames);
            worstMs = std::max(worstMs, MsSince(start));
        }
    }
    state.counters["worst frames"] = worstFrames;
    state.counters["worst ms"] = worstMs;
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_RetryShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bench
