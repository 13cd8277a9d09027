// Flyers, jumpers, shooters, spikers and balls on real physics: each patrols, attacks under its
// yellow booster and dies.
#include <cmath>

#include "enemy_level.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/enemies/ball.hpp"
#include "game/enemies/flyer_enemy.hpp"
#include "game/enemies/jumper_enemy.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/shooter_enemy.hpp"
#include "game/enemies/spike.hpp"
#include "game/enemies/spiker_enemy.hpp"

namespace enemies_test {
namespace {

using game::Bonuses;

// A walled pit for every kind: floor at height 10 and walls in columns 5 and 15 up to height 16,
// which leaves cells 6 to 14 free between x = 6 and x = 15.
class Kinds : public EnemyLevel {
  protected:
    Kinds() {
        Row(5, 15, 10);
        Column(5, 11, 16);
        Column(15, 11, 16);
    }
    // Runs the frames one by one and returns the largest or smallest reading seen after any of
    // them, so a short peak between two checks is not lost. The callable must return float, as
    // std::max and std::min need both arguments of one type.
    template <class F>
    float Extent(int frames, F&& value, bool max) {
        // Starts beyond any position in the level, so the first reading replaces it; with no
        // frames this starting value itself comes back.
        float best = max ? -1e9f : 1e9f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            best = max ? std::max(best, value()) : std::min(best, value());
        }
        return best;
    }
};

TEST_F(Kinds, AFlyerPatrolsAndSwoopsAtTheRobotOnlyUnderYellow) {
    Put(BlockType::redFlyer, 10, 14, 90.0f);  // turned on its side: it patrols across
    Play();
    auto& flyer = The<game::FlyerEnemy>(BlockType::redFlyer);
    // The bounds start crossed over, so the first frame sets both.
    float minX = 100, maxX = -100;
    // Twelve seconds at 60 frames a second, time enough to reach both walls.
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        minX = std::min(minX, flyer.GetTransform().Position().x);
        maxX = std::max(maxX, flyer.GetTransform().Position().x);
    }
    // The walls' inner faces are at x = 6 and x = 15, so each limit asks the flyer to come within
    // a cell of one.
    EXPECT_LT(minX, 7.0f);
    EXPECT_GT(maxX, 14.0f);
    // An object put in row 14 has its centre at 14.5, and patrolling must not change that.
    EXPECT_NEAR(flyer.GetTransform().Position().y, 14.5f, 0.05f) << "it hovers";

    // Below the flyer and within the pit, so that only the lack of a yellow booster holds it back.
    Robot().SetPosition({10.5f, 11.0f});
    Frames(30);
    // A zero lastMovePos means no swoop has begun; the same field turning non-zero below shows
    // that one has.
    EXPECT_EQ(flyer.lastMovePos, (Vec2{})) << "no swoop without yellow";
    flyer.boosters.Inc(Bonuses::Yellow);
    Frames(2);
    ASSERT_NE(flyer.lastMovePos, (Vec2{}));
    EXPECT_NEAR(flyer.toPlayer.x, 10.5f, 0.3f);
    // Its swoop tween ends with it.
    engine::TweenHandle swoop = flyer.moveTween;
    // The tween's handle was copied out first, because the flyer's own members can't be read once
    // it has been destroyed.
    flyer.TryDie(true);
    Frames(1);
    EXPECT_FALSE(swoop.IsActive());
    EXPECT_TRUE(Of(BlockType::redFlyer).empty());
}

TEST_F(Kinds, AJumperJumpsAgainAndAgainAndTowardsTheRobotUnderYellow) {
    Put(BlockType::blackJumper, 10, 11);
    Play();
    auto& jumper = The<game::JumperEnemy>(BlockType::blackJumper);
    // Captures the jumper by reference, so each call gives its height at that moment.
    auto y = [&] { return jumper.GetTransform().Position().y; };
    // It starts with its centre at 11.5. Each two-second window must see it a full cell higher, so
    // a single jump at the start would fail the later rounds.
    for (int hop = 0; hop < 3; ++hop) EXPECT_GT(Extent(60 * 2, y, true), 12.5f) << "hop " << hop;
    EXPECT_NEAR(jumper.GetTransform().Position().x, 10.5f, 0.2f) << "in place";

    jumper.boosters.Inc(Bonuses::Yellow);
    jumper.deltaY = 100;
    // Three cells to the right of the jumper, which has so far kept to x = 10.5.
    Robot().SetPosition({13.5f, 11.0f});
    auto x = [&] { return jumper.GetTransform().Position().x; };
    // More than a cell towards the robot, well beyond the 0.2 allowed for hopping in place.
    EXPECT_GT(Extent(60 * 3, x, true), 11.5f);
    jumper.TryDie(false);
    Frames(1);
    EXPECT_TRUE(Of(BlockType::blackJumper).empty());
}

TEST_F(Kinds, AShooterFiresBallsThatDieHeadOnAtAWallAndFasterUnderPurple) {
    Put(BlockType::redShooter, 12, 11);
    Play();
    auto& shooter = The<game::ShooterEnemy>(BlockType::redShooter);
    EXPECT_EQ(shooter._direction, -1);
    EXPECT_FLOAT_EQ(shooter.ShootPeriod(), 2.0f);
    shooter.boosters.Inc(Bonuses::Purple);
    shooter.boosters.Inc(Bonuses::Purple);
    // Two purple boosters divide the two-second period by 1.6, which gives 1.25 s.
    EXPECT_FLOAT_EQ(shooter.ShootPeriod(), 2.0f / 1.6f);
    // Back to the plain two-second period, so that the wait below spans one shot.
    shooter.boosters.Default();
    // Just past the first shot at 2 s and well short of the second at 4 s, hence one ball.
    Seconds(2.1f);
    std::vector<game::ShootBall*> balls = world.FindComponents<game::ShootBall>();
    ASSERT_EQ(balls.size(), 1u);
    game::ShootBall& ball = *balls[0];
    EXPECT_EQ(ball._direction, (Vec2{-1, 0}));
    // The flight takes 6 / 4 = 1.5 s, so the ball has struck the wall before the wait is over.
    Seconds(2.0f);  // 6 cells to the wall at 4 cells a second
    EXPECT_TRUE(ball._dead) << "head-on into the wall";
    // Within a cell of the wall's face at x = 6, so it died at the wall and not on the way.
    EXPECT_LT(ball.GetTransform().Position().x, 7.0f);

    shooter.boosters.Inc(Bonuses::Yellow);  // recoil pushes it away from its muzzle
    // The muzzle points left, so recoil shows as a growing x; two seconds is one unboosted period.
    const float before = shooter.GetTransform().Position().x;
    Seconds(2.0f);
    EXPECT_GT(shooter.GetTransform().Position().x, before + 0.05f);
}

TEST_F(Kinds, AShotBallGlancesOffASlopeAndGoesOnSnappedToTheHalfCellGrid) {
    Put(BlockType::redShooter, 12, 11);
    Put(BlockType::defaultObliqueToRightDownBlock, 8, 11);  // its slope faces up and right
    Play();
    Seconds(2.1f);
    std::vector<game::ShootBall*> balls = world.FindComponents<game::ShootBall>();
    ASSERT_EQ(balls.size(), 1u);
    game::ShootBall& ball = *balls[0];
    // At 4 cells a second the ball covers 4.8 cells: about four along the floor to the slope and
    // the rest upwards. The second shot is not due yet.
    Seconds(1.2f);
    ASSERT_FALSE(ball._dead);
    EXPECT_NEAR(ball._direction.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ball._direction.y, 1.0f, 1e-3f) << "turned upwards";
    // Doubling x turns half cells into whole numbers: 8.5 gives 17 with no remainder, while 8.3
    // would leave 0.6.
    EXPECT_NEAR(std::fmod(ball.GetTransform().Position().x * 2.0f, 1.0f), 0.0f, 1e-3f);
}

TEST_F(Kinds, ASpikerRagesAtALoneRobotInItsRingAndFiresAllRoundAfterItsWindUp) {
    Put(BlockType::redSpiker, 10, 13);
    Put(BlockType::blackSpiker, 7, 16);               // nobody comes near this one
    level.StructInfo.PlayerSpawnPoint = {12, 11, 0};  // inside the red one's ring
    Play();
    auto& spiker = The<game::SpikerEnemy>(BlockType::redSpiker);
    auto& lone = The<game::SpikerEnemy>(BlockType::blackSpiker);
    int frame = 0;
    // Steps until the first spike appears, so frame holds the moment of firing. The limit of 120
    // frames makes a spiker that never fires fail instead of hanging the test.
    while (world.FindComponents<game::Spike>().empty() && frame < 120) {
        Frames(1);
        ++frame;
        // A sixth of a second in, while it is still winding up.
        if (frame == 10) {
            EXPECT_EQ(spiker.currentAnimationName, "Rage");
        }
    }
    // Frames become seconds at 60 a second; the tolerance is six frames.
    EXPECT_NEAR(frame / 60.0f, spiker._toShootDelay, 0.1f);
    // Counted on the very frame the loop stopped at, so all eight must have come out together.
    EXPECT_EQ(world.FindComponents<game::Spike>().size(), 8u) << "all round at once";
    EXPECT_EQ(spiker.currentAnimationName, "Reload");
    EXPECT_FALSE(spiker._trigger->Enabled()) << "its ring is off while it reloads";
    EXPECT_EQ(lone.currentAnimationName, "Default");
    EXPECT_FALSE(lone._isReadyToShoot);

    // Only the red spiker is shielded, and it gets the ordinary kill; the unshielded one gets the
    // dash.
    spiker.boosters.Inc(Bonuses::Red);
    spiker.TryDie(false);
    lone.TryDie(true);
    Frames(1);
    EXPECT_EQ(Of(BlockType::redSpiker).size(), 1u) << "red shields from an ordinary kill";
    EXPECT_TRUE(Of(BlockType::blackSpiker).empty());
}

TEST_F(Kinds, ABallBouncesByItsGreenCountFloatsUnderYellowAndKillsUnderRed) {
    Put(BlockType::ball, 10, 14);
    Put(BlockType::redWalker, 7, 11);
    Play();
    auto& ball = The<game::Ball>(BlockType::ball);
    // Bounciness starts at 0.5 and gains 0.1 for each green booster, so two give 0.7 and five give
    // 1.0.
    struct Case {
        int green;
        float bounce;
    } cases[] = {{0, 0.5f}, {2, 0.7f}, {5, 1.0f}};
    for (const Case& c : cases) {
        // Writing the count directly raises no event, so OnBoosterChange() is called by hand to
        // make the ball update its material.
        ball.boosters._currentGreen = c.green;
        ball.boosters.OnBoosterChange();
        EXPECT_FLOAT_EQ(ball.rigidbody->Material().bounciness, c.bounce) << c.green;
    }
    ball.boosters.Default();
    ball.boosters.Inc(Bonuses::Yellow);
    // Both checks below measure from this height: a second under yellow must keep it, and a second
    // without must lose more than a cell.
    const float y = ball.GetTransform().Position().y;
    Seconds(1);
    EXPECT_NEAR(ball.GetTransform().Position().y, y, 0.05f) << "no gravity under yellow";
    ball.boosters.Default();
    Seconds(1);
    EXPECT_LT(ball.GetTransform().Position().y, y - 1.0f) << "gravity back";

    ball.boosters.Inc(Bonuses::Red);
    EXPECT_TRUE(ball.KillOnTouch());
    auto& walker = *Of(BlockType::redWalker).at(0);
    // Set down 0.9 to the left of the walker's centre, so that they meet within the second.
    ball.GetTransform().SetPosition(walker.GetTransform().Position() + Vec2{-0.9f, 0.0f});  // in its path
    Seconds(1);
    EXPECT_TRUE(Of(BlockType::redWalker).empty()) << "a red ball kills what it touches";
    EXPECT_EQ(Of(BlockType::ball).size(), 1u) << "but not itself";
    ball.TryDie(false);  // red shields it
    Frames(1);
    EXPECT_EQ(Of(BlockType::ball).size(), 1u);
    // The same rule as for other enemies: red stops the ordinary kill above but not a dash.
    ball.TryDie(true);
    Frames(1);
    EXPECT_TRUE(Of(BlockType::ball).empty());
}

}  // namespace
}  // namespace enemies_test
