/*
 * Checks the camera's mapping between world units and window pixels, the choice of the main
 * camera, and the portrait view inside a wide window. The mapping depends on the viewport, which
 * the renderer sets while a frame runs, so the tests that measure it call Frame first.
 */
#include "engine/graphics/camera.hpp"

#include "graphics_fixture.hpp"

namespace engine::testing {
namespace {

TEST_F(GraphicsTest, CameraMapsWorldToWindowPixelsAndBack) {
    camera->GetTransform().SetPosition({10, 20});
    Frame();  // the renderer sets the viewport
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 960.0f / 35.0f);
    // The view is 35 units high on 960 pixels, about 27.43 pixels per unit. Half the width is 35 *
    // 9 / 32 = 9.84 units, which gives 270 pixels, so the left edge lands on x = 0.
    struct Case {
        Vec2 world, screen;
    } cases[] = {
        {{10, 20}, {270, 480}},                              // the centre
        {{10, 37.5f}, {270, 0}},                             // the top edge
        {{10 - 35.0f * 9 / 32, 2.5f}, {0, 960}},             // the bottom-left corner
        {{11, 19}, {270 + 960.0f / 35, 480 + 960.0f / 35}},  // y grows down on screen
    };
    for (const Case& c : cases) {
        Vec2 s = camera->WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
        Vec2 w = camera->ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
    Rect view = camera->ViewRect();
    EXPECT_NEAR(view.h, 35, 1e-4);
    EXPECT_NEAR(view.w, 35.0f * 9 / 16, 1e-4);
    EXPECT_NEAR(view.Center().x, 10, 1e-4);
    EXPECT_NEAR(view.Center().y, 20, 1e-4);
}

TEST_F(GraphicsTest, MainCameraIsTheDeepestEnabledOne) {
    Object& o = engine.CreateObject("Second");
    auto& second = o.Add<Camera>();
    // Higher than the fixture camera's depth, so this one wins until it is disabled.
    second.depth = 1;
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

class WideWindow : public GraphicsTest {
  protected:
    WideWindow() : GraphicsTest(1600, 900) {}
};

TEST_F(WideWindow, GameViewStaysPortraitAndCentred) {
    Frame();
    Rect v = renderer.GameViewport();
    EXPECT_FLOAT_EQ(v.h, 900);
    // 900 * 9 / 16 is 506.25, not a whole number of pixels, hence the tolerance of one pixel for
    // width and centre.
    EXPECT_NEAR(v.w, 900.0f * 9 / 16, 1);
    EXPECT_NEAR(v.x + v.w / 2, 800, 1);
    EXPECT_EQ(Camera::Viewport(), v);
    // The camera's centre is the middle of the window, not of the left edge.
    Vec2 centre = camera->WorldToScreen(camera->GetTransform().Position());
    EXPECT_NEAR(centre.x, 800, 1);
    EXPECT_NEAR(camera->ViewRect().h, 35, 1e-4);
}

}  // namespace
}  // namespace engine::testing
