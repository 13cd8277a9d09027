// The measure's player: it aims by the plain jump's arc, and without errors it plays a level's
// winning touches as they stand, ground moves after the landing and air moves after the take-off.
#include "tools/levelplay/human_play.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/game_launch.hpp"
#include "tools/levelplay/level_files.hpp"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(HumanPlay, LaunchAngleFollowsTheArc) {
    struct Case {
        double dx, dy, near;
        bool reaches;
        double degrees;
    };
    const double range = 100.0 / 9.81;  // the farthest a jump of 10 carries on the flat
    const Case cases[] = {
        {range, 0.0, 45.0, true, 45.0}, {-range, 0.0, 135.0, true, 135.0},
        {8.0, 0.0, 20.0, true, 25.85},  // the flat one of the two arcs
        {8.0, 0.0, 70.0, true, 64.15},  // the steep one
        {12.0, 0.0, 45.0, false, 0.0},  // too far
        {0.0, 3.0, 90.0, false, 0.0},   // straight up is no arc to aim by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        const auto angle = levelplay::LaunchAngle(c.dx, c.dy, 10.0, 9.81, c.near * kDegree);
        ASSERT_EQ(angle.has_value(), c.reaches);
        if (angle) {
            EXPECT_NEAR(*angle / kDegree, c.degrees, 0.2);
        }
    }
}

TEST(HumanPlay, WithoutErrorsAPersonWinsLikeTheList) {
    // Read before the game starts: its test world has a level of the same name as one shipped.
    const auto levels = levelplay::ShippedLevels();
    std::vector<std::pair<const levelplay::ShippedLevel*, game::Level>> chosen;
    for (const char* id : {"world/first_hop", "training/05_flip", "training/04_wall_jump"}) {
        const levelplay::ShippedLevel* shipped = levelplay::FindShipped(levels, id);
        ASSERT_NE(shipped, nullptr) << id;
        chosen.emplace_back(shipped, levelplay::LoadShipped(*shipped));
    }
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    const levelplay::HumanErrors none{
        .timing = 0, .timingMost = 0, .aim = 0, .aimMost = 0, .reach = 0, .reachMost = 0};
    for (const auto& [shipped, level] : chosen) {
        SCOPED_TRACE(shipped->id);
        const auto touches = levelplay::ReadTouchList(shipped->touchesPath);
        const levelplay::Plan plan = levelplay::ReadPlan(game, level, touches);
        ASSERT_TRUE(plan.won);
        ASSERT_EQ(plan.steps.size(), touches.size());
        std::mt19937 random(1);
        EXPECT_TRUE(levelplay::PlayAsPerson(game, level, touches, plan, random, none).Won());
    }
}

}  // namespace
