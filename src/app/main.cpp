// Bopvex: opens the window and runs the game.
#include <exception>

#include "content/game_setup.hpp"
#include "engine/device/app.hpp"
#include "engine/scene/log.hpp"

int main() {
    try {
        engine::App app;
        content::ConfigureGame(app.GetEngine());
        return app.Run();
    } catch (const std::exception& e) {
        engine::log::Error("fatal: {}", e.what());
        return 1;
    }
}
