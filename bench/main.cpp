// bopvex-bench: every figure beside its floor, in one run. `--child MODE` is the bench starting
// itself afresh for the start-up figures;
// `--allocations quiet|enemies` prints where a frame of play allocates.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "allocation_sites.hpp"
#include "game_fixture.hpp"
#include "startup.hpp"

namespace {

int Run(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return bench::RunChildMode(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--allocations") == 0) return bench::PrintAllocationSites(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the figures do not depend on a sound card
    const int status = Run(argc, argv);
    bench::StopGame();  // before the statics the game's objects use are gone
    return status;
}
