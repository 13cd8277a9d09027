// The aim the robot shows while the finger holds is the flight it makes when the finger lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/effects/robot_effects.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

/// The distance from a point to a path of straight pieces.
float DistanceToPath(Vec2 p, const std::vector<Vec2>& path) {
    float best = 1e9f;
    for (size_t i = 1; i < path.size(); ++i) {
        Vec2 a = path[i - 1], ab = path[i] - a;
        float t = ab.SqrLength() > 0
                      ? std::clamp((p - a).x * ab.x / ab.SqrLength() + (p - a).y * ab.y / ab.SqrLength(),
                                   0.0f, 1.0f)
                      : 0.0f;
        best = std::min(best, (a + ab * t - p).Length());
    }
    return best;
}

class AimedFlight : public RobotWorld {};

TEST_F(AimedFlight, TheRobotFliesThroughTheDotsItShowed) {
    for (Vec2 finger : {Vec2{-1.5f, -2.0f}, Vec2{2.0f, -1.0f}, Vec2{-0.3f, -3.0f}}) {
        SCOPED_TRACE(finger.x);
        Floor(-10, 10);
        PlayerController& player = Robot({0.5f, 0.0f});
        game::TrajectoryDrawer& aim = content::AddAim(player.GetObject());
        player._trajectoryDrawer = aim;
        aim.Initialize(player.Rb());
        Frames(10);

        Press(finger, 0.5f);
        ASSERT_TRUE(aim.GetObject().ActiveSelf());
        std::vector<Vec2> dots;
        for (auto& dot : aim._dots) dots.push_back(dot->GetTransform().Position());
        ASSERT_GE(dots.size(), 8u);

        std::vector<Vec2> path{Feet()};
        Release();
        for (int i = 0; i < 60; ++i) {
            path.push_back(Feet());
            Frames(1);
        }
        float top = path.front().y;
        for (Vec2 p : path) top = std::max(top, p.y);
        EXPECT_GT(top - path.front().y, 0.5f);  // it jumped
        for (size_t i = 0; i < dots.size(); ++i)
            EXPECT_LT(DistanceToPath(dots[i], path), 0.02f) << "dot " << i;
        Frames(1);
        EXPECT_FALSE(aim.GetObject().ActiveSelf());  // no hold, no aim
        ClearWorld();
    }
}

}  // namespace
}  // namespace player_test
