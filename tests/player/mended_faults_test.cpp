// Faults the robot must not have: a won level that still takes gestures, a landing that never
// ends, a propeller that outlives its hold or forgets gravity, states freed under their own feet.
#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/propeller_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "game/playmode/win_platform.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

using Mended = RobotWorld;

TEST_F(Mended, AWonLevelIgnoresGesturesAndReportsTheWinOnce) {
    Floor(-10, 10);
    engine::Object& finish = engine.Instantiate(
        [](engine::Object& o) {
            o.Add<engine::BoxCollider>(Vec2{1, 1}).SetTrigger(true);
            o.Add<game::WinPlatform>().IsActiveState = true;
        },
        {3.5f, 0.5f});
    int wins = 0;
    game::PlaymodeManager::_GameOver.Subscribe(finish, [&wins](bool win) { wins += win ? 1 : 0; });
    Robot({0, 0});
    Tap({2.0f, 0.3f});  // slide left, away from the finish
    Frames(1);
    robot->GetTransform().SetPosition({3.5f, 0.0f});
    robot->Rb().SetVelocity({});
    Frames(2);
    ASSERT_FALSE(robot->Enabled());
    Vec2 at = Feet();
    Tap({-1, -1});
    Tap({0, 2});
    Swipe({3, 0});
    Frames(2);
    EXPECT_NEAR((Feet() - at).Length(), 0.0f, 0.2f);  // only the win move
    Seconds(1.5f);
    EXPECT_EQ(wins, 1);
    EXPECT_NEAR(Feet().x, 3.5f, 1e-3f);
    game::PlaymodeManager::_GameOver.Clear();
}

TEST_F(Mended, AHardLandingEndsEvenWhenTheSqueezeHadAlreadyFinished) {
    Floor(-5, 5);
    Robot({0, 8});
    Press({0, 3}, 0.5f);  // a hold above the robot squeezes it down while it falls
    ASSERT_TRUE(In<game::AiringState>());
    int frames = 0;
    while (frames < 120 && Feet().y > 0.05f) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 120);
    Frames(3);
    EXPECT_TRUE(In<game::StandingState>());
    Release();
}

TEST_F(Mended, APropellerEndsWithItsHoldEvenWhenTheHoldIsCancelled) {
    Robot({0, 9});
    robot->bonusManager->AddPropeller();
    Press({2, -1}, 0.4f);
    ASSERT_TRUE(In<game::PropellerState>());
    input.CancelAll();
    Frames(2);
    EXPECT_TRUE(In<game::AiringState>());
    EXPECT_FLOAT_EQ(robot->Rb().GravityScale(), 1.0f);
}

TEST_F(Mended, APropellerUnderAntiGravityEndsOnGravityOneAsADashDoes) {
    Robot({0, 9});
    robot->bonusManager->AddPropeller();
    robot->bonusManager->AddAntigrav();
    Frames(2);
    ASSERT_FLOAT_EQ(robot->Rb().GravityScale(), 0.0f);
    Press({2, -1}, 0.4f);
    ASSERT_TRUE(In<game::PropellerState>());
    robot->RemoveAntigrav();  // what touching a wall does
    Release();
    EXPECT_FLOAT_EQ(robot->Rb().GravityScale(), 1.0f);
    Frames(30);
    EXPECT_LT(Velocity().y, -0.5f);
}

TEST_F(Mended, AReplacedStateLivesOnWhileItsOwnTimerAndCodeStillRun) {
    // A dash ends in the air, starts its hover timer and is then replaced by a stick; the old
    // dash's timer still fires and must find its state alive.
    Wall(2, 0, 20);
    Robot({-2.5f, 9});
    robot->bonusManager->AddDash();
    Swipe({0.8f, 0});  // a short dash to the right, ending 0.5 from the wall
    ASSERT_TRUE(In<game::DashRushState>());
    for (int i = 0; i < 30 && !robot->StateIs<game::DashRushState>(); ++i) Frames(1);
    Seconds(0.2f);
    robot->SetNewState<game::StickState>(1);
    Seconds(params.freezeTime + 0.1f);
    EXPECT_TRUE(In<game::AiringState>());
    // A state that replaces itself from inside its own entry, twice in one frame.
    robot->SetNewState<game::LandingState>(Vec2{0, -1}, BlockType::bounceDashBlock);
    EXPECT_TRUE(In<game::DashRushState>());
    Frames(3);
}

}  // namespace
}  // namespace player_test
