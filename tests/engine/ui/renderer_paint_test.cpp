#include <vector>

#include "engine/graphics/renderer.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace engine::ui::testing {
namespace {

// Attached to a headless renderer, the UI paints over the frame at the renderer's size.
TEST(CanvasOnRenderer, PaintsOverTheFrameAtTheOutputSize) {
    Engine engine;
    auto& renderer = engine.AddSystem<Renderer>(540, 960);
    auto& canvases = engine.AddSystem<CanvasSystem>();
    canvases.AttachTo(renderer);
    Object& canvas = engine.CreateObject("canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    Object& box = engine.CreateObject("box", &canvas);
    box.Add<RectTransform>().At({1, 1}, {540, 960});  // the bottom right quarter
    box.Add<Image>().color = Color::Hex(0xff0000);
    box.Add<Text>().text = "Play";
    engine.RunFrame(Time::kStep);

    EXPECT_EQ(canvases.Scale(), 0.5f);
    std::vector<uint32_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(rgba, w, h));
    ASSERT_EQ(w, 540);
    auto at = [&](int x, int y) { return rgba[static_cast<size_t>(y) * w + x] & 0x00ffffffu; };
    EXPECT_EQ(at(500, 900), 0x0000ffu);  // straight RGBA, little end first: red
    EXPECT_NE(at(100, 100), 0x0000ffu);
}

}  // namespace
}  // namespace engine::ui::testing
