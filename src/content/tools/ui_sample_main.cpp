// Draws the kit's sample screen at a window size into a PNG, headless: bopvex_ui_sample out.png [w h]
#include <cstdio>
#include <string>

#include "content/ui/sample_screen.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/ui/canvas_system.hpp"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "ui_sample.png";
    const int w = argc > 3 ? std::stoi(argv[2]) : 1080;
    const int h = argc > 3 ? std::stoi(argv[3]) : 1920;
    engine::Engine engine;
    auto& renderer = engine.AddSystem<engine::Renderer>(w, h);
    auto& canvases = engine.AddSystem<engine::ui::CanvasSystem>();
    canvases.AttachTo(renderer);
    content::kit::BuildSampleScreen(engine);
    for (int i = 0; i < 3; ++i) engine.RunFrame(engine::Time::kStep);
    if (!renderer.Capture(out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
