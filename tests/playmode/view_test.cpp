// The play camera and the background layers that follow it.
#include <gtest/gtest.h>

#include "engine/graphics/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/playmode/camera_label.hpp"
#include "game/playmode/parallax_effect.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"

namespace playmode_test {
namespace {

using engine::Vec2;
using game::PlaymodeCameraBehaviour;

// A camera and a bare robot object without the play scene: tests move the robot's transform by
// hand and read where the camera goes.
class View : public ::testing::Test {
  protected:
    View() {
        world.AddSystem<engine::Tweens>();
        engine::Camera::SetViewport({0, 0, 540, 960});
        engine::Object& object = world.CreateObject("camera");
        camera = &object.Add<engine::Camera>();
        camera->orthographicSize = 10.0f;
        object.Add<game::CameraLabel>().mainCamLabel = camera;
        follow = &object.Add<PlaymodeCameraBehaviour>();
        // Centred on the camera, the dead zone lets the target stray 2 to either side and 3 up or
        // down before the camera moves.
        follow->box = {.size = {4, 6}, .offset = {0, 0}};
        robot = &world.CreateObject("robot");
        // The camera size and the box are set before this first frame, since the zoom sizes and
        // boxes are later expected to derive from them.
        Frames();
        follow->just_follow = false;  // the settings' choice; each test picks its own
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    Vec2 At() const { return camera->GetTransform().Position(); }

    engine::Engine world;
    engine::Camera* camera = nullptr;
    PlaymodeCameraBehaviour* follow = nullptr;
    engine::Object* robot = nullptr;
};

TEST_F(View, TheCameraMovesOnlyByWhatTheTargetOvershootsTheDeadZone) {
    robot->GetTransform().SetPosition({10, 10});
    PlaymodeCameraBehaviour::SetFollowedTransform(&robot->GetTransform());
    // Checked before a frame has run: choosing a target puts the camera on it at once, ignoring
    // the dead zone.
    EXPECT_EQ(At(), (Vec2{10, 10}));
    struct Case {
        Vec2 target;
        Vec2 camera;
    } cases[] = {
        {{11.5f, 12.0f}, {10.0f, 10.0f}},  // inside: nothing moves
        {{12.3f, 10.0f}, {10.3f, 10.0f}},  // 0.3 beyond the right edge
        {{10.3f, 6.0f}, {10.3f, 9.0f}},    // 1 below the bottom edge
    };
    // The cases build on each other. From x = 10 the right edge is at 12, so a target at 12.3
    // pulls the camera to 10.3; from y = 10 the bottom edge is at 7, so a target at 6 pulls it to
    // 9.
    for (const Case& c : cases) {
        robot->GetTransform().SetPosition(c.target);
        Frames();
        EXPECT_NEAR(At().x, c.camera.x, 1e-4f);
        EXPECT_NEAR(At().y, c.camera.y, 1e-4f);
    }
    PlaymodeCameraBehaviour::SetFollowedTransform(nullptr);  // the robot died
    robot->GetTransform().SetPosition({40, 40});
    Frames(3);
    EXPECT_NEAR(At().x, 10.3f, 1e-4f);
}

TEST_F(View, TheFixedCameraFollowsXExactlyAndKeepsTheDeadZoneUpright) {
    follow->just_follow = true;
    PlaymodeCameraBehaviour::SetFollowedTransform(&robot->GetTransform());
    robot->GetTransform().SetPosition({1.0f, 2.0f});
    Frames();
    // x follows although 1 is within the half width of 2; y stays at 0 because 2 is within the
    // half height of 3.
    EXPECT_EQ(At(), (Vec2{1.0f, 0.0f}));
}

TEST_F(View, ZoomsSizeTheViewFromTheStartSizeAndANewZoomStartsWhereTheLastOneIs) {
    EXPECT_FLOAT_EQ(follow->initialOrthoSize, 10.0f);
    EXPECT_FLOAT_EQ(follow->zoomedOrthoSize, 5.0f);
    EXPECT_FLOAT_EQ(follow->unzoomedOrthoSize, 17.5f);

    PlaymodeCameraBehaviour::Zoom();
    EXPECT_EQ(follow->box.size, (Vec2{2, 3}));  // the dead zone changes at once
    Frames(10);
    const float between = camera->orthographicSize;
    EXPECT_LT(between, 10.0f);
    EXPECT_GT(between, 5.0f);
    PlaymodeCameraBehaviour::Unzoom();
    // Twice the starting box of {4, 6}, not twice the zoomed one, which would give {4, 6} again.
    EXPECT_EQ(follow->box.size, (Vec2{8, 12}));
    Frames();
    EXPECT_LT(camera->orthographicSize, between + 1.0f);  // from where it was, not from 5
    Frames(60);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 17.5f);
    PlaymodeCameraBehaviour::Default();
    Frames(60);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    EXPECT_EQ(follow->box.size, (Vec2{4, 6}));
}

class Layers : public View {
  protected:
    game::ParallaxEffect& Layer(Vec2 at, float x, float y, float size) {
        engine::Object& object = world.CreateObject("layer");
        object.GetTransform().SetPosition(at);
        auto& layer = object.Add<game::ParallaxEffect>();
        layer.SetCoefficients(x, y, size);
        // Runs the layer's first frame with the camera where it stands now, so place the camera
        // before calling this.
        Frames();
        return layer;
    }
    void MoveCamera(Vec2 to) {
        camera->GetTransform().SetPosition(to);
        Frames();
    }
};

TEST_F(Layers, ALayerWrapsAroundWhenTheCameraIsAWholeSpriteAway) {
    struct Case {
        float camera;
        float layer;
        float wrapped;
    } cases[] = {{25, 0, 30}, {0, 25, -5}, {10, 0, 0}};
    // The wrapped x is the camera's plus the remainder of the distance from layer to camera by the
    // width of 20: 25 - 0 leaves 5, giving 30; 0 - 25 leaves -5, giving -5. A distance of 10 is
    // less than a width, so the layer stays.
    for (const Case& c : cases) {
        MoveCamera({0, 0});
        // With an x coefficient of 0 the layer does not follow the camera sideways, so a change in
        // x comes from wrapping alone.
        game::ParallaxEffect& layer = Layer({c.layer, 0}, 0.0f, 1.0f, 0.5f);
        layer.textureUnitSizeX = 20.0f;
        MoveCamera({c.camera, 0});
        EXPECT_FLOAT_EQ(layer.GetTransform().Position().x, c.wrapped) << c.camera << " " << c.layer;
    }
}

TEST_F(Layers, ALayerOfCoefficientOneMovesWithTheCameraAndSlowOnesStayLow) {
    game::ParallaxEffect& near = Layer({0, 0}, 1.0f, 1.0f, 1.0f);
    MoveCamera({3, 4});
    EXPECT_EQ(near.GetTransform().Position(), (Vec2{3, 4}));

    camera->orthographicSize = 17.5f;  // handed to the layers each frame
    for (float minY : {-100.0f, 0.0f}) {
        game::ParallaxEffect& slow = Layer({0, 0}, 0.5f, 0.5f, 0.9f);
        slow.MinY = minY;
        camera->GetTransform().SetPosition({3, 10});
        world.RunFrame(engine::Time::kStep);
        // The camera's y less its size is 10 - 17.5 = -7.5. The layer is expected at half of that
        // with the low MinY, and at the full value with a MinY of 0.
        EXPECT_FLOAT_EQ(slow.GetTransform().Position().y, minY < 0 ? -3.75f : -7.5f);
    }
}

TEST_F(Layers, ResizingByOneReturnsToTheStartScaleWhateverTheSizeCoefficient) {
    game::ParallaxEffect& layer = Layer({0, 0}, 0.5f, 0.5f, 0.8f);
    layer.ResizeWith(0.5f, 0.1f);
    Frames(20);
    // The size coefficient applies to the resize: 0.5 * 0.8 = 0.4. A resize by 1 must still end at
    // 1.0 and not at 0.8. Twenty frames are well beyond the 0.1 s each resize is given.
    EXPECT_NEAR(layer.GetTransform().LocalScale().x, 0.4f, 1e-4f);
    layer.ResizeWith(1.0f, 0.1f);
    Frames(20);
    EXPECT_NEAR(layer.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace playmode_test
