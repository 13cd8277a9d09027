// How the robot answers taps, holds and swipes: aim, jumps, stored jumps, wall jumps, bunny hops,
// slide dashes and the charges of rage and invincibility.
#include <cmath>

#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/flip_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

using Moves = RobotWorld;

// A unit vector turned up from the right: 0 is right, 90 is up and 165 is nearly level to the
// left.
Vec2 AtDegrees(float degrees) {
    return Vec2{1, 0}.Rotated(degrees);
}

void ExpectNear(Vec2 a, Vec2 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// The aim is opposite the finger, so (-1, -1) gives 45 degrees. A flat aim of 10 degrees is raised
// to 15, and its mirror image, 170, becomes 165. The last row expects the 165 left by the row
// before it, so the order of the rows matters.
TEST_F(Moves, TheAimPointsAwayFromTheFingerAndSteepensFlatAims) {
    struct Case {
        const char* name;
        Vec2 finger;  // from the feet
        Vec2 aim;
    };
    const Case cases[] = {
        {"below left", {-1, -1}, AtDegrees(45)},
        {"nearly level on the left", {-3, -3 * std::tan(10 * engine::kDegToRad)}, AtDegrees(15)},
        {"nearly level on the right", {3, -3 * std::tan(10 * engine::kDegToRad)}, AtDegrees(165)},
        {"above keeps the last aim", {-2, 2}, AtDegrees(165)},
    };
    Floor(-10, 10);
    Robot({0, 0});
    for (const Case& c : cases) {
        Move(Feet() + c.finger);  // the pointer alone aims
        Frames(2);
        ExpectNear(robot->_jumpDirection, c.aim, 1e-3f);
        EXPECT_TRUE(In<game::StandingState>()) << c.name;
    }
}

// Held for 0.6 seconds, the robot neither moves nor leaves its state. The jump comes on the
// release, with the minimum force along the aim.
TEST_F(Moves, AHoldAimsWithoutJumpingAndItsReleaseJumpsAsATapDoes) {
    Floor(-10, 10);
    Robot({0, 0});
    Press({-1, -1}, 0.6f);
    EXPECT_TRUE(In<game::StandingState>());
    EXPECT_NEAR(Velocity().Length(), 0.0f, 1e-3f);
    Release();
    EXPECT_TRUE(In<game::AiringState>());
    ExpectNear(Velocity(), AtDegrees(45) * params.minJumpForce, 0.2f);
}

// There is no floor, so the robot falls from the start. Without a pickup the tap is ignored and
// nothing is counted. With one, the count goes straight to 2, as the stored jump is the second.
TEST_F(Moves, AnAirborneTapJumpsOnlyOnAStoredJump) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        Robot({0, 9});
        for (int i = 0; i < stored; ++i) robot->bonusManager->AddJump();
        Frames(10);
        Tap({0, -1});
        EXPECT_EQ(Velocity().y > 5.0f, stored == 1);
        EXPECT_EQ(robot->_jumpsCount, stored == 1 ? 2 : 0);  // the fall pays for the first jump
        ClearWorld();
    }
}

TEST_F(Moves, JumpZonesAndRageStrengthenTheImpulse) {
    Floor(-10, 10);
    Robot({0, 0});
    robot->jumpBonus = 2;  // two jump-plus zones act as one
    robot->isRage = true;
    Tap({0, -1});
    // Both factors multiply the minimum force, each of them once, although jumpBonus is 2.
    EXPECT_NEAR(Velocity().y, params.minJumpForce * 1.25f * 1.15f, 0.2f);
}

TEST_F(Moves, AWallJumpLeansAwayFromTheWall) {
    Floor(-10, 10);
    Wall(3, 0, 12);
    Robot({0, 0});
    Tap({-1, -1});
    // Waits for the jump to reach the wall, for 120 frames at most, so a miss fails the check
    // below and does not hang the test.
    for (int i = 0; i < 120 && !In<game::StickState>(); ++i) Frames(1);
    ASSERT_TRUE(In<game::StickState>());
    Tap({0.1f, -2});  // straight down: a vertical jump, tilted off the wall
    EXPECT_TRUE(In<game::AiringState>());
    // The finger alone would aim at about 93 degrees. The jump leaves at 105, which is 15 degrees
    // off the vertical and away from the wall on the right.
    ExpectNear(Velocity().Normalized(), AtDegrees(105), 0.02f);
}

// Needs a stored hop and a tap while the landing still lasts. The first hop counts as 1 and takes
// the force at index 1, not the one at index 0.
TEST_F(Moves, ATapDuringALandingBunnyHops) {
    Floor(-10, 10);
    Robot({0, 3});
    robot->bonusManager->AddBhop();
    for (int i = 0; i < 120 && !In<game::LandingState>(); ++i) Frames(1);
    ASSERT_TRUE(In<game::LandingState>());
    Tap({0, -1});
    EXPECT_TRUE(robot->isBhop);
    EXPECT_EQ(robot->_jumpsInBunnyhop, 1);
    EXPECT_NEAR(Velocity().y, params.bunnyhopJumpForces[1], 0.2f);
}

TEST_F(Moves, ATapAboveAndBehindASlideDashesAlongIt) {
    Floor(-20, 20);
    Robot({0, 0});
    robot->bonusManager->AddDash();
    Tap({-3.0f, 0.6f});  // slides right
    ASSERT_TRUE(In<game::SlidingState>());
    Frames(3);
    // Behind the slide like the first tap but higher, and this turns the slide into a dash. The
    // dash follows the slide and not the finger, so its vertical speed stays near 0.
    Tap({-1.0f, 1.5f});
    EXPECT_TRUE(In<game::DashRushState>());
    Frames(2);
    EXPECT_GT(Velocity().x, 10.0f);
    EXPECT_NEAR(Velocity().y, 0.0f, 0.5f);
}

TEST_F(Moves, AHoldChargesStoredRageAndInvincibility) {
    Floor(-10, 10);
    Robot({0, 0});
    robot->bonusManager->AddRage();
    robot->bonusManager->AddInvicibility();
    const float holdStarts = 0.2f;  // the recogniser's threshold
    // Lasts the hold threshold plus the longer of the two charge times, so a single hold charges
    // both.
    Press({0, 3}, holdStarts + std::max(params.chargeTime, params.invChargeTime) + 0.1f);
    EXPECT_TRUE(robot->isRage);
    EXPECT_TRUE(robot->isInvicible);
    Release();
    EXPECT_TRUE(robot->moved);
    Seconds(params.invUnchageTime + 0.5f);
    EXPECT_FALSE(robot->isInvicible);
    // Once it wears off, the stored invincibility is gone as well, so a charge uses up its pickup.
    EXPECT_FALSE(robot->bonusManager->invicibility);
    // Standing still wears rage off.
    Seconds(params.unchargeTime + 0.5f);
    EXPECT_FALSE(robot->isRage);
}

}  // namespace
}  // namespace player_test
