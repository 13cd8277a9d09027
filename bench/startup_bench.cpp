// The first frame and the peak memory of play, each in a fresh process beside a bare SDL window
// in a fresh process of the same program: what loading, the game's set-up and its first frame add
// to what any SDL program pays. Each child prints a line when its first frame is presented, then
// runs on and prints its peak resident size.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/game_setup.hpp"
#include "engine/device/app.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "game_fixture.hpp"
#include "startup.hpp"

extern char** environ;

namespace bench {
namespace {

// The high-water mark of this program's own memory. Not getrusage: a child started by
// posix_spawn shares its parent's memory until it runs its program, and the kernel carries that
// peak, the whole bench's, into the child's maximum resident size.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

void Report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
}

int BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    for (int frame = 0; frame < 300; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 16, 20, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) Report("first frame");
    }
    std::printf("peak %ld\n", PeakKilobytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int WholeGame() {
    UseWindow();
    engine::App& app = StartGame();  // the window and the game's set-up
    // The first tick loads the first scene and draws nothing; the first frame is the first one
    // presented with the game's picture in it (the loading screen).
    const auto* renderer = app.GetEngine().GetSystem<engine::Renderer>();
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        if (renderer && renderer->Stats().drawCalls > 0) break;
    }
    Report("first frame");
    for (const auto& [name, level] : ShippedLevels()) {
        Play(level);
        for (int i = 0; i < 120; ++i) Frame();
    }
    std::printf("peak %ld\n", PeakKilobytes());
    return 0;
}

struct ChildRun {
    double firstFrameSeconds = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

ChildRun RunChild(const char* mode) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                            const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    FILE* out = fdopen(pipeEnds[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        const std::string text = line;
        if (text.rfind("first frame", 0) == 0)
            run.firstFrameSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        else if (text.rfind("peak ", 0) == 0)
            run.peakKilobytes = std::atol(text.c_str() + 5);
    }
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstFrameSeconds > 0;
    return run;
}

void TimeStartup(benchmark::State& state, const char* mode) {
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(mode);
        if (!run.ok) {
            state.SkipWithError("the child did not finish");
            return;
        }
        state.SetIterationTime(run.firstFrameSeconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_FirstFrameOfBareWindow(benchmark::State& state) {
    TimeStartup(state, "window");
}
void BM_FirstFrameOfGame(benchmark::State& state) {
    TimeStartup(state, "game");
}
BENCHMARK(BM_FirstFrameOfBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstFrameOfGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int RunChildMode(const std::string& mode) {
    // No screen: both children draw into SDL's offscreen video, so they pay the same.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (mode == "window") return BareWindow();
    if (mode == "game") return WholeGame();
    std::fprintf(stderr, "unknown child %s\n", mode.c_str());
    return 2;
}

}  // namespace bench
