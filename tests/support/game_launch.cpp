#include "support/game_launch.hpp"

#include "content/game_setup.hpp"
#include "engine/device/paths.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/loading_screen.hpp"
#include "game/menus/rate_game.hpp"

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
        // The player of a test has rated the game, so that the menu's rate prompt never covers a
        // journey; a test of the prompt clears "rated" in its own hook.
        engine::Preferences& prefs = engine::Preferences::Shared();
        if (!prefs.HasKey(game::RateGame::kRatedKey)) prefs.SetInt(game::RateGame::kRatedKey, 1);
        // Nor is it the first start, which keeps the Menu tab back for a new player.
        if (!prefs.HasKey(game::DisableMenuOnFirstPlay::kKey))
            prefs.SetInt(game::DisableMenuOnFirstPlay::kKey, 0);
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
