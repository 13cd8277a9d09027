// The aim arc: the robot, launched by the impulse it shows, passes through its dots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/player/presentation/trajectory_drawer.hpp"

namespace {

using engine::Vec2;
using game::TrajectoryDrawer;

// Sets a real physics body beside an aim drawer, so that predicted dots can be compared with
// simulated positions. Body and Drawer build the two halves separately, and a test joins them with
// Initialize before Draw has any effect. Gravity is 20 to give round flight times: a launch at 10
// units per second comes back down after exactly 1 s.
class Aim : public ::testing::Test {
  protected:
    Aim() {
        engine::log::SetQuiet(true);
        physics.SetGravity({0, -20});
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    engine::Rigidbody& Body(float mass, float gravityScale) {
        engine::Object& o = engine.CreateObject("robot");
        o.GetTransform().SetPosition({2, 3});
        auto& body = o.Add<engine::Rigidbody>(engine::BodyType::Dynamic);
        o.Add<engine::CircleCollider>(0.2f);
        body.SetMass(mass);
        body.SetGravityScale(gravityScale);
        return body;
    }
    // The settings are written inside the builder, because the dots are made from them during
    // instantiation: a test reads _dots straight after this returns, without running a frame.
    TrajectoryDrawer& Drawer(int fullDots, float percentage, bool hideFirst = false) {
        return *engine
                    .Instantiate([=](engine::Object& o) {
                        auto& line = o.Add<engine::LineRenderer>();
                        auto& drawer = o.Add<TrajectoryDrawer>();
                        drawer._fullDotsCount = fullDots;
                        drawer._shownPercentage = percentage;
                        drawer._hideFirstDot = hideFirst;
                        drawer._trajectoryDot = [](engine::Object& dot) {
                            dot.Add<engine::SpriteRenderer>("sprites/fx/dot.svg", Vec2{0.3f, 0.3f});
                        };
                        drawer._lineRenderer = line;
                        drawer._forceVectorLength = 2;
                        drawer._mirroredPartDivider = 4;
                    })
                    .Get<TrajectoryDrawer>();
    }

    engine::Engine engine;
    // Needs engine to be built already, so it stays declared after it.
    engine::Physics& physics = engine.AddSystem<engine::Physics>();
};

TEST_F(Aim, TheFlightPassesThroughEveryDot) {
    struct Case {
        float mass, gravityScale;
        Vec2 impulse;
        int fullDots;  // chosen so that each dot falls on a physics step
        size_t dots;
    };
    const Case cases[] = {
        {1, 1, {6, 10}, 20, 10},   // back at the launch height after 1 s
        {2, 2, {-8, 20}, 10, 5},   // heavier and falling twice as hard: 0.5 s
        {1, 0.5f, {3, 5}, 10, 5},  // a floaty robot: 1 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass * 10 + c.gravityScale);
        engine::Rigidbody& body = Body(c.mass, c.gravityScale);
        TrajectoryDrawer& drawer = Drawer(c.fullDots, 50);
        Frame();
        drawer.Initialize(body);
        // The frame above has already let gravity act on the body. Its speed is cleared and its
        // position read afresh, so that the flight comes from the impulse alone.
        body.SetVelocity({});
        const Vec2 start = body.GetTransform().Position();
        drawer.Draw(c.impulse);
        ASSERT_EQ(drawer._dots.size(), c.dots);
        std::vector<Vec2> dots;
        for (auto& dot : drawer._dots) dots.push_back(dot->GetTransform().Position());
        EXPECT_EQ(dots.front(), start);

        body.AddImpulse(c.impulse);
        // Time until the body is back at launch height, 2·vy/g. In the second case vy is 20/2 = 10
        // and gravity 20·2 = 40, which gives 0.5 s.
        const float span = 2 * (c.impulse.y / c.mass) / (20 * c.gravityScale);
        // Physics steps between two dots, with 0.5 added so that the cast rounds to nearest. The
        // three cases give 3, 3 and 6 steps. A fractional result would put dots between steps and
        // break the tight comparison below.
        const int stepsPerDot = static_cast<int>(span / c.fullDots * 60 + 0.5f);
        // Starts at 1, as dot 0 is the launch point itself and was checked above.
        for (size_t i = 1; i < dots.size(); ++i) {
            Frame(stepsPerDot);
            Vec2 at = body.GetTransform().Position();
            EXPECT_NEAR(at.x, dots[i].x, 2e-3f) << "dot " << i;
            EXPECT_NEAR(at.y, dots[i].y, 2e-3f) << "dot " << i;
        }
        // The shown half ends at the top of the flight.
        EXPECT_NEAR(dots.back().y - start.y, 0.5f * (c.impulse.y / c.mass) * span / 2, 0.15f);
        // Both are removed and a frame is run before the next case, whose body starts at the same
        // point (2, 3).
        engine.Destroy(body.GetObject());
        engine.Destroy(drawer.GetObject());
        Frame();
    }
}

TEST_F(Aim, DotsCountTheShownShareOfTheArc) {
    struct Case {
        float percentage;
        int full;
        size_t dots;
    };
    // The count is the shown percentage of the full dots, rounded down and capped at all of them:
    // 33% of 10 gives 3, and 150% of 4 still gives 4.
    for (Case c : {Case{50, 20, 10}, Case{100, 20, 20}, Case{0, 20, 0}, Case{33, 10, 3}, Case{150, 4, 4}}) {
        TrajectoryDrawer& drawer = Drawer(c.full, c.percentage, true);
        EXPECT_EQ(drawer._dots.size(), c.dots) << c.percentage;
        EXPECT_EQ(drawer._dotsCount, static_cast<int>(c.dots));
        if (!drawer._dots.empty()) {
            EXPECT_FALSE(drawer._dots.front()->ActiveSelf());
            // With a single dot the last one is also the hidden first one, so it is expected to be
            // visible only when there are more.
            EXPECT_EQ(drawer._dots.size() > 1, drawer._dots.back()->ActiveSelf());
            drawer.ShowFirstDot(true);
            EXPECT_TRUE(drawer._dots.front()->ActiveSelf());
        }
        engine.Destroy(drawer.GetObject());
    }
}

// Visibility has to be renewed: each Draw keeps the aim up through the next frame, and the first
// frame without one hides it.
TEST_F(Aim, TheAimShowsOnlyWhileDrawnAndVanishesTheFrameAfter) {
    engine::Rigidbody& body = Body(1, 1);
    TrajectoryDrawer& drawer = Drawer(20, 50);
    engine::Object& aim = drawer.GetObject();
    Frame();
    EXPECT_FALSE(aim.ActiveSelf());  // not drawn: hidden
    drawer.Draw({0, 10});
    EXPECT_FALSE(aim.ActiveSelf());  // not before it is initialised
    drawer.Initialize(body);
    for (int i = 0; i < 3; ++i) {
        drawer.Draw({0, 10});
        Frame();
        EXPECT_TRUE(aim.ActiveSelf());
    }
    Frame();
    EXPECT_FALSE(aim.ActiveSelf());
}

TEST_F(Aim, TheForceLineRunsAlongTheImpulseAndCanReachBehind) {
    // Gravity scale 0 keeps the body still, so the line's points can be compared exactly.
    engine::Rigidbody& body = Body(1, 0);
    TrajectoryDrawer& drawer = Drawer(20, 50);
    Frame();
    drawer._drawForceVector = true;
    drawer._drawTrajectory = false;
    // The drawer already exists when the flags change, so it has to be told before the line
    // renderer is switched on or off.
    drawer.OnSettingsChanged();
    EXPECT_TRUE(drawer._lineRenderer->Enabled());
    drawer.Initialize(body);
    const Vec2 at = body.GetTransform().Position();
    drawer.Draw({0, 5});
    // The line has the fixed length 2 along the impulse's direction; the strength of 5 does not
    // stretch it.
    EXPECT_EQ(drawer._lineRenderer->Points(), (std::vector<Vec2>{at, at + Vec2{0, 2}}));
    // Draw picks this flag up by itself, without OnSettingsChanged.
    drawer._isForceVectorMirrored = true;
    drawer.Draw({-3, 0});
    // The part behind the robot is the length over the divider, 2/4 = 0.5, on the side opposite to
    // the impulse.
    EXPECT_EQ(drawer._lineRenderer->Points(), (std::vector<Vec2>{at + Vec2{0.5f, 0}, at + Vec2{-2, 0}}));
    drawer.Draw({});  // no direction: a point
    EXPECT_EQ(drawer._lineRenderer->Points(), (std::vector<Vec2>{at, at}));
    drawer._drawForceVector = false;
    drawer.OnSettingsChanged();
    EXPECT_FALSE(drawer._lineRenderer->Enabled());
}

}  // namespace
