// Bopvex: opens the window and runs the game.
#include <exception>

#include "demo_scene.hpp"
#include "engine/device/app.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"

int main() {
    try {
        engine::App app;
        app.GetEngine().RegisterScene(0, "Demo", BuildDemoScene);
        app.GetEngine().LoadScene(0);
        return app.Run();
    } catch (const std::exception& e) {
        engine::log::Error("fatal: {}", e.what());
        return 1;
    }
}
