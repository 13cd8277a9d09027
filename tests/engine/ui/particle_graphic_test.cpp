#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particle_graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui::testing {
namespace {

// Sparks thrown by a button must show over the panel the button sits on: the interface's
// particles are drawn in the canvas's order, and the world's renderer leaves them alone.
TEST(ParticleGraphic, DrawsItsParticlesOverThePanelsBeforeIt) {
    log::SetQuiet(true);
    Engine engine;
    auto& renderer = engine.AddSystem<Renderer>(540, 960);
    auto& canvases = engine.AddSystem<CanvasSystem>();
    canvases.AttachTo(renderer);
    Object& canvas = engine.CreateObject("canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    Object& panel = engine.CreateObject("panel", &canvas);
    panel.Add<RectTransform>().Stretch();
    panel.Add<Image>().color = Color::Hex(0xff0000);

    Object& sparks = engine.CreateObject("sparks", &canvas);
    // Centred 200 reference pixels right of the middle; the particles stand still on it.
    sparks.Add<RectTransform>().At({0.5f, 0.5f}, {0, 0}, {200, 0});
    auto& system = sparks.Add<ParticleSystem>();
    system.worldSpace = false;
    system.drawInWorld = false;
    system.bursts = {{0.0f, 20}};
    system.speed = {0, 0};
    system.lifetime = {5, 5};
    system.size = {160, 160};
    system.SetStartColor(Color::Hex(0xffffff));
    system.colorOverLife = {1, 1, 1, 1};
    auto& graphic = sparks.Add<ParticleGraphic>();
    engine.RunFrame(Time::kStep);
    engine.RunFrame(Time::kStep);

    EXPECT_EQ(graphic.LastDrawn(), 20);
    EXPECT_FALSE(system.IsVisible()) << "the world's renderer should not have drawn it";
    EXPECT_FALSE(graphic.raycastTarget);
    std::vector<uint32_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(rgba, w, h));
    auto at = [&](int x, int y) { return rgba[static_cast<size_t>(y) * w + x] & 0x00ffffffu; };
    EXPECT_EQ(at(270 + 100, 480), 0xffffffu);  // the sparks, at half scale
    EXPECT_EQ(at(100, 480), 0x0000ffu);        // the panel elsewhere
    log::SetQuiet(false);
}

}  // namespace
}  // namespace engine::ui::testing
