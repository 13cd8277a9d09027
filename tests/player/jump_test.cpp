// The feel of the jump on real physics: how high and how far a tap sends the robot, and that it
// comes to rest where it lands.
#include <algorithm>
#include <cmath>

#include <vector>

#include "game/player/airing_state.hpp"
#include "game/player/presentation/trajectory_drawer.hpp"
#include "game/player/standing_state.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

using Jumps = RobotWorld;

struct Flight {
    float apex = 0;      // highest feet above the start
    float distance = 0;  // where the feet came back to the floor, from the start
};

// Compares each flight with the textbook throw from flat ground: apex v²·sin²/(2g), distance
// v²·2·sin·cos/g, with the minimum jump force taken as launch speed. At 45 degrees that gives
// v²/(4g) and v²/g, so the robot should fly four times as far as it rises.
TEST_F(Jumps, ATapSendsTheRobotAwayFromTheFingerAsHighAndFarAsThrownFromTheGround) {
    struct Case {
        const char* name;
        Vec2 finger;  // from the feet
        float degrees;
    };
    // The angle is that of the direction opposite to the finger: a finger at (-0.5, -1) throws
    // along (0.5, 1), which is 63.43 degrees.
    const Case cases[] = {
        {"straight up", {0, -1}, 90.0f},
        {"steep", {-0.5f, -1}, 63.43f},
        {"45 degrees", {-1, -1}, 45.0f},
        {"to the left", {1, -1}, 135.0f},
    };
    Floor(-20, 20);
    Robot({0, 0});
    const float g = 9.81f, v = params.minJumpForce;
    for (const Case& c : cases) {
        // Every case starts from the same place and at rest. The 30 frames let the robot settle
        // into standing, and the start is measured only after that.
        robot->GetTransform().SetPosition({0, 0});
        robot->Rb().SetVelocity({});
        Frames(30);
        ASSERT_TRUE(In<game::StandingState>()) << c.name;
        Vec2 start = Feet();
        Tap(c.finger);
        ASSERT_TRUE(In<game::AiringState>()) << c.name;
        Flight f;
        // The count caps the wait, so a robot that never lands cannot hang the test.
        for (int i = 0; i < 240 && !In<game::StandingState>(); ++i) {
            Frames(1);
            f.apex = std::max(f.apex, Feet().y - start.y);
        }
        f.distance = Feet().x - start.x;
        float s = std::sin(c.degrees * engine::kDegToRad), k = std::cos(c.degrees * engine::kDegToRad);
        EXPECT_NEAR(f.apex, v * v * s * s / (2 * g), 0.15f) << c.name;
        EXPECT_NEAR(f.distance, v * v * 2 * s * k / g, 0.3f) << c.name;
        RecordProperty(std::string(c.name) + " apex", std::to_string(f.apex));
        RecordProperty(std::string(c.name) + " distance", std::to_string(f.distance));
        std::printf("%s: apex %.2f distance %.2f\n", c.name, f.apex, f.distance);
    }
}

TEST_F(Jumps, ALandedRobotRestsStillOnASeamedFloor) {
    Floor(-20, 20);
    Robot({-6.3f, 0});
    Tap({-1, -1});
    Seconds(2.5f);
    ASSERT_TRUE(In<game::StandingState>());
    Vec2 rest = Feet();
    float spread = 0;
    // Keeps the largest distance from the resting point over all 120 frames, so a jitter that
    // returns to its start shows up as well as a slow drift.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        spread = std::max(spread, (Feet() - rest).Length());
        ASSERT_TRUE(In<game::StandingState>());
    }
    EXPECT_LT(spread, 1e-3f);
    EXPECT_LT(Velocity().Length(), 1e-3f);
    EXPECT_NEAR(rest.y, 0.0f, 0.02f);
}

TEST_F(Jumps, TheAimArcIsTheFlightTheReleaseGives) {
    // Each pass builds its own floor and robot, and ClearWorld at the end removes them before the
    // next pass.
    for (float jumpBonus : {0.0f, 1.0f}) {
        SCOPED_TRACE(jumpBonus);
        Floor(-20, 20);
        Robot({-6, 0});
        robot->jumpBonus = jumpBonus;  // a jump-plus zone: the arc must stretch with the jump
        Press({-1.0f, -1.6f}, 0.5f);
        game::TrajectoryDrawer* aim = robot->_trajectoryDrawer.Get();
        ASSERT_NE(aim, nullptr);
        std::vector<Vec2> dots;
        for (auto& dot : aim->_dots) {
            // Only visible dots count, and their positions are copied before the release, since
            // the aim is shown only during the hold.
            if (dot && dot->ActiveInHierarchy()) dots.push_back(dot->GetTransform().Position());
        }
        ASSERT_GE(dots.size(), 5u);
        Release();
        // Starts with the feet before the first frame, so the path includes the launch point.
        std::vector<Vec2> flight{Feet()};
        for (int i = 0; i < 200 && !In<game::StandingState>(); ++i) {
            Frames(1);
            flight.push_back(Feet());
        }
        // A dot need not coincide with a frame's position, so it is measured against the whole
        // path and its nearest segment counts.
        for (Vec2 dot : dots) {
            float nearest = 1e9f;
            for (size_t i = 1; i < flight.size(); ++i) {
                // Distance from the dot to the flight's segment between two frames.
                Vec2 a = flight[i - 1], b = flight[i], ab = b - a;
                // Projects the dot onto the segment and clamps to its ends. For a = (0, 0), b =
                // (2, 0) and a dot at (1, 1), t is 2/4 = 0.5, the nearest point (1, 0) and the
                // distance 1. A frame without movement has length 0 and would divide by zero, so
                // it uses a itself.
                float t = ab.SqrLength() > 0
                              ? std::clamp(engine::Dot(dot - a, ab) / ab.SqrLength(), 0.0f, 1.0f)
                              : 0;
                nearest = std::min(nearest, (a + ab * t - dot).Length());
            }
            EXPECT_LT(nearest, 0.03f);
        }
        ClearWorld();
    }
}

}  // namespace
}  // namespace player_test
