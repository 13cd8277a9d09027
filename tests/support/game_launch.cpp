#include "support/game_launch.hpp"

#include "content/game_setup.hpp"
#include "engine/device/paths.hpp"

namespace support {

LaunchOptions Game(LaunchOptions options) {
    // The small starter world of the tests stands in front of the shipped one.
    static const bool testWorld = [] {
        engine::paths::AddAssetFolder(BOPVEX_TEST_ASSET_DIR);
        return true;
    }();
    (void)testWorld;
    options.configure = [then = std::move(options.configure),
                         faults = options.faults](engine::Engine& engine) {
        content::ConfigureGameWithFaults(engine, faults);
        if (then) then(engine);
    };
    return options;
}

bool ReachMenu(Harness& game, Where where) {
    if (!game.WaitForScene("Menu", 1200, where)) return false;
    // The greeting comes once the start-up settings have arrived, a few frames after the menu.
    for (int frame = 0; frame < 120; ++frame) {
        game.Frames(1);
        if (!game.CannotPress("OK").empty()) continue;
        game.Press("OK", where);
        game.Frames(10);
        return true;
    }
    return true;
}

}  // namespace support
