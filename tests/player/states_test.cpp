// The movement states on real physics, driven by real pointer events.
#include <cmath>

#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/flip_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/propeller_state.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

using States = RobotWorld;

// Each case drops the robot from its own height and samples the state after every frame, since a
// squeeze or a rebound lasts only part of the fall. Robot() has already run one frame, so at
// height 0 the robot must stand by then, while even 0.15 must still leave it off the ground.
TEST_F(States, TheRobotStartsAsItStandsAndLandsByItsSpeed) {
    struct Case {
        const char* name;
        float height;  // feet above the floor at the start
        bool rebounds;
    };
    const Case cases[] = {
        {"on the floor", 0.0f, false},
        {"soft drop", 0.15f, false},
        {"hard fall, squeezes then stands", 8.0f, false},
        {"faster than the landing speed, rebounds", 16.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor(-3, 3);
        Robot({0.0f, c.height});
        EXPECT_EQ(In<game::StandingState>(), c.height == 0.0f);
        bool rebounded = false, squeezed = false;
        // At most 300 frames, five seconds, so a robot that never settles fails the checks below
        // instead of hanging the test.
        for (int i = 0; i < 300 && !In<game::StandingState>(); ++i) {
            Frames(1);
            squeezed |= In<game::LandingState>();
            // The upward speed tells a rebound from the fall itself, which is also airing but
            // moves down.
            rebounded |= In<game::AiringState>() && Velocity().y > 1.0f;
        }
        EXPECT_EQ(rebounded, c.rebounds);
        EXPECT_EQ(squeezed, c.height > 1.0f);
        // The rebounding case promises nothing about its state when the frames run out, so only
        // the others must end standing.
        if (!c.rebounds) {
            EXPECT_TRUE(In<game::StandingState>());
        }
        // Without this the next case would lay a second floor in the same cells and find the old
        // robot still there.
        ClearWorld();
    }
}

TEST_F(States, ASlantingTapWithNoJumpLeftSlidesAwayAndStops) {
    Floor(-20, 20);
    Robot({0, 0});
    Tap({0.0f, 2.0f});  // straight above: inside the blind band, nothing happens
    Frames(5);
    EXPECT_TRUE(In<game::StandingState>());
    EXPECT_NEAR(Velocity().x, 0.0f, 1e-4f);

    const Vec2 tap{3.0f, 0.6f};  // nearly flat, to the right: nearly the fastest slide, to the left
    // Taken before the tap, because the slide moves the feet and the tapped point is measured from
    // them. The sign is negative as the robot is pushed away from a tap on its right.
    float force = robot->CalculateSlideForce(Feet() + tap);
    EXPECT_LT(force, -0.95f * params.maxSlideForce);
    Tap(tap);
    ASSERT_TRUE(In<game::SlidingState>());
    EXPECT_NEAR(Velocity().x, 1.4f * force, 0.3f);
    float y = Feet().y;
    // The height is held against the one read just after the tap; the floor is a row of separate
    // unit blocks, so a collider catching on a joint would show up here.
    for (int i = 0; i < 600 && In<game::SlidingState>(); ++i) {
        Frames(1);
        EXPECT_NEAR(Feet().y, y, 2e-3f);  // no hop on the seams
    }
    EXPECT_TRUE(In<game::StandingState>());
    EXPECT_LT(Feet().x, -3.0f);
}

TEST_F(States, AStuckRobotHangsThenSlipsAndStandsOnTheGround) {
    // Row -1 is centred at -0.5 and one unit high, so the floor's top lies at 0, the height the
    // feet must come back to at the end.
    Floor(-10, 10);
    Wall(3, 0, 12);
    Robot({0, 0});
    Tap({-1, -1});  // up and to the right, into the wall
    for (int i = 0; i < 120 && !In<game::StickState>(); ++i) Frames(1);
    ASSERT_TRUE(In<game::StickState>());
    EXPECT_EQ(robot->_jumpsCount, 0);  // the wall gives the jump back
    float hangY = Feet().y;
    // Still inside the hang. The half second that follows must outlast the remaining fifth of the
    // timeout, so these two waits fit only a noSlippingTimeout below 2.5 s.
    Seconds(params.noSlippingTimeout * 0.8f);
    EXPECT_NEAR(Feet().y, hangY, 1e-3f);
    Seconds(0.5f);
    EXPECT_LT(Feet().y, hangY - 0.01f);
    EXPECT_GT(Velocity().y, -2.0f);  // a tenth of gravity
    for (int i = 0; i < 900 && In<game::StickState>(); ++i) Frames(1);
    EXPECT_TRUE(In<game::StandingState>());
    Frames(20);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
}

TEST_F(States, ATapAboveLetsGoOfTheWall) {
    Floor(-10, 10);
    Wall(3, 0, 12);
    Robot({0, 0});
    Tap({-1, -1});
    for (int i = 0; i < 120 && !In<game::StickState>(); ++i) Frames(1);
    ASSERT_TRUE(In<game::StickState>());
    Tap({0, 2});
    EXPECT_TRUE(In<game::AiringState>());
    // The stick state slows the slip through gravity, so letting go has to bring back the full
    // scale or the robot would float.
    EXPECT_FLOAT_EQ(robot->Rb().GravityScale(), 1.0f);
}

TEST_F(States, AFlipGlidesLevelOnceAJump) {
    Floor(-20, 20);
    Robot({0, 0});
    Tap({-1, -1});
    Frames(20);
    ASSERT_TRUE(In<game::AiringState>());
    // Speed and position are read before the tap, since the flip has to give back the same
    // horizontal speed and its distance is measured from here.
    float vx = Velocity().x;
    Vec2 before = Feet();
    Tap({0, 2});
    ASSERT_TRUE(In<game::FlipState>());
    // The extra 0.05 s is three frames at 60 a second, enough to be past the glide and back in
    // ordinary flight.
    Seconds(params.flipDuration + 0.05f);
    EXPECT_TRUE(In<game::AiringState>());
    // Two frames of ordinary flight surround the glide.
    EXPECT_NEAR(Feet().x - before.x, params.flipDistance + vx * 4 * engine::Time::kStep, 0.3f);
    EXPECT_NEAR(Velocity().x, vx, 1e-3f);
    // Still the same jump, so the second tap must not start another glide.
    Tap({0, 2});
    EXPECT_FALSE(In<game::FlipState>());
}

TEST_F(States, ADashRushesItsLengthThenHoversAndFalls) {
    struct Case {
        const char* name;
        Vec2 swipe;
        float length;
    };
    // The swipe's length is held between the two tuned bounds. The middle case works only while
    // 4.0 lies between them, so a change to the tuning may call for another number here.
    const Case cases[] = {
        {"short swipe: the least length", {0.8f, 0}, params.minDashLenght},
        {"between the bounds: its own length", {4.0f, 0}, 4.0f},
        {"long swipe: the most", {8.0f, 0}, params.maxDashLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Robot({-7, 9});
        robot->bonusManager->AddDash();
        Frames(2);
        // There is no floor, so the robot is already falling; the start is read after those
        // frames, right before the swipe.
        Vec2 start = Feet();
        Swipe(c.swipe);
        ASSERT_TRUE(In<game::DashRushState>());
        for (int i = 0; i < 60 && In<game::DashRushState>(); ++i) {
            Frames(1);
            // Stops just short of the full length, at 3.95 for the 4.0 case, so that the two
            // frames below show the dash halting there and not running on.
            if (Feet().x - start.x > c.length - 0.05f) break;
        }
        Frames(2);
        EXPECT_TRUE(In<game::DashRushState>());  // hovering
        EXPECT_NEAR(Feet().x - start.x, c.length, 0.35f);
        Seconds(params.freezeTime);
        EXPECT_TRUE(In<game::AiringState>());
        ClearWorld();
    }
}

TEST_F(States, ADashEndsAtAnOrdinaryWallAndNeverPassesIt) {
    // With both bounds equal any swipe dashes 12 units. The wall's near face is only 6 away from
    // the start, so nothing but the wall can keep the robot at negative x.
    params.minDashLenght = params.maxDashLength = 12.0f;
    // At 60 frames a second this is about 1.8 units a frame, more than the one-unit thickness of
    // the wall, so a plain position step could land beyond it.
    params.dashSpeed = 110.0f;  // near the most a step may carry
    Wall(0, 0, 20, false);
    Robot({-6, 9});
    robot->bonusManager->AddDash();
    Swipe({3, 0});
    ASSERT_TRUE(In<game::DashRushState>());
    Seconds(0.5f);
    EXPECT_LT(Feet().x, 0.0f);
    EXPECT_TRUE(In<game::AiringState>());  // a plain block, not stickable, ends the dash
}

TEST_F(States, APropellerFliesTowardsTheHeldFingerUntilReleased) {
    Floor(-20, 20);
    Robot({0, 0});
    robot->bonusManager->AddPropeller();
    Tap({0, -1});
    Frames(10);
    // Press sends no Up event, so the finger is still down when the checks run; Release lifts it
    // at the same point. The vertical speed is expected as tuned although the finger is below the
    // feet.
    Press({3, -0.5f}, 0.4f);  // below the robot, to its right
    ASSERT_TRUE(In<game::PropellerState>());
    EXPECT_NEAR(Velocity().x, params.propellerVelocity.x, 1e-3f);
    EXPECT_NEAR(Velocity().y, params.propellerVelocity.y, 1e-3f);
    EXPECT_FLOAT_EQ(robot->Rb().GravityScale(), 0.0f);
    Release();
    EXPECT_FALSE(In<game::PropellerState>());
    EXPECT_FLOAT_EQ(robot->Rb().GravityScale(), 1.0f);
    EXPECT_TRUE(robot->bonusManager->propeller);  // it stays stored
}

}  // namespace
}  // namespace player_test
