// Draws the kit's sample screen at a window size into a PNG: bopvex_ui_sample out.png [w h]
#include <cstdio>
#include <string>

#include "content/ui/sample_screen.hpp"
#include "content/ui/theme.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/software_store.hpp"
#include "engine/ui/ttf_text_engine.hpp"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "ui_sample.png";
    const int w = argc > 3 ? std::stoi(argv[2]) : 1080;
    const int h = argc > 3 ? std::stoi(argv[3]) : 1920;
    engine::Engine engine;
    engine::ui::SoftwareTextureStore store;
    engine::SetTextureStore(&store);
    engine::ui::TtfTextEngine text(store);
    auto& canvases = engine.AddSystem<engine::ui::CanvasSystem>();
    canvases.SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
    canvases.SetTextEngine(&text);
    content::kit::BuildSampleScreen(engine);
    for (int i = 0; i < 3; ++i) engine.RunFrame(engine::Time::kStep);
    if (!engine::ui::SavePng(canvases.List(), store, w, h, content::theme::kInk, out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    engine::SetTextureStore(nullptr);
    return 0;
}
