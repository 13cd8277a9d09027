/*
 * Plays levels with turrets, moving lasers and the buttons that steer them, and checks how far
 * beams reach, when they fire and how speeds change. Blocks are placed before Play, fetched from
 * the running world afterwards, and then driven by moving the robot or by calling Contact or
 * Change. Many waits are built from the blocks' own delay fields, so they follow when those values
 * are tuned.
 */
#include "engine/graphics/line_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/laser_way_button.hpp"
#include "game/blocks/moving_laser.hpp"
#include "game/blocks/stop_laser_button.hpp"
#include "game/blocks/turret_block_behavoiur.hpp"
#include "mechanism_fixture.hpp"

namespace blocks_test {
namespace {

using engine::Vec2;

TEST_F(MechanismLevel, ATurretsLinesStopAtTheFirstBlockThatStopsLasers) {
    Place(BlockType::Turret, 10, 10);
    Place(BlockType::defaultBlock, 10, 13);        // up: a wall three cells away
    Place(BlockType::platformTopBlock, 10, 8);     // down: a platform open downwards? no: closed
    Place(BlockType::platformBottomBlock, 8, 10);  // left: passes
    Place(BlockType::redSpike, 13, 10);            // right: does not stop a laser
    Play();
    auto& turret = Only<game::TurretBlockBehavoiur>();
    PlaceRobot({10.5f, 2.05f});  // under it, behind the closed platform: the turret looks
    Frames(1);
    const Vec2 p = turret.GetTransform().Position();
    auto end = [](const engine::Handle<engine::LineRenderer>& line) { return line->Points().back(); };
    // The turret's centre is at y = 10.5 and the wall's lower face at 13, which leaves 2.5.
    EXPECT_NEAR(end(turret.lineUp).y - p.y, 2.5f, 1e-3f);
    // The beam is 0.1 longer than its line and is centred at half its own length, 1.3, so it
    // starts at the turret's centre and reaches slightly into the wall.
    EXPECT_NEAR(turret.laserUp->GetTransform().LocalScale().y, 2.6f, 1e-3f);
    EXPECT_NEAR(turret.laserUp->GetTransform().Position().y - p.y, 1.3f, 1e-3f);
    // The platform's cell spans y = 8 to 9, and 2.5 would be its lower edge, so the line has to
    // end before leaving that cell.
    EXPECT_LT(p.y - end(turret.lineDown).y, 2.5f);     // the top platform is closed from above
    EXPECT_GT(p.x - end(turret.lineLeft).x, 100.0f);   // through the bottom platform, sideways
    EXPECT_GT(end(turret.lineRight).x - p.x, 100.0f);  // kept from the start: a spike stops nothing
}

TEST_F(MechanismLevel, ATurretWarnsThenFiresAtTheRobotInSightButNotBehindSteel) {
    Place(BlockType::Turret, 8, 2);
    Place(BlockType::Turret, 12, 2);
    Place(BlockType::steelBlock, 11, 2);
    for (int x = 5; x <= 14; ++x) Place(BlockType::defaultBlock, x, 1);
    Play();
    auto turrets = All<game::TurretBlockBehavoiur>();
    ASSERT_EQ(turrets.size(), 2u);
    // Tells the turrets apart by position, 8.5 against 12.5, so the order in which the world
    // returns them does not matter.
    auto& near = turrets[0]->GetTransform().Position().x < 10 ? *turrets[0] : *turrets[1];
    auto& far = &near == turrets[0] ? *turrets[1] : *turrets[0];
    Robot().isInvicible = true;  // watch the beam without dying
    PlaceRobot({10.0f, 2.05f});
    Frames(2);
    // A nonzero handle means that the firing sequence for that side is running; zero means none
    // was started.
    EXPECT_NE(near.rightCo, 0u);
    EXPECT_FALSE(near.laserRight->ActiveSelf());  // warning first
    EXPECT_EQ(far.leftCo, 0u);                    // behind steel
    // Two frames of the sequence have already run, so this wait ends just past the delay, with
    // most of the firing time still ahead.
    Seconds(near.laserDelay);
    EXPECT_TRUE(near.laserRight->ActiveSelf());
    Seconds(near.laserDuration + 0.05f);
    EXPECT_FALSE(near.laserRight->ActiveSelf());
}

TEST_F(MechanismLevel, LaserButtonsDriveEveryMovingLaserAndSkipDestroyedOnes) {
    Place(BlockType::movingLaser, 8, 10);
    Place(BlockType::movingLaser, 12, 10);
    Place(BlockType::movingLaser, 14, 10);
    Place(BlockType::laserWay, 6, 12, -90.0f);  // pointing right
    Place(BlockType::laserWay, 6, 14);          // pointing up
    Place(BlockType::laserStop, 6, 16);
    Play();
    auto lasers = All<game::MovingLaser>();
    ASSERT_EQ(lasers.size(), 3u);
    world.Destroy(lasers[2]->GetObject());
    Frames(1);
    // The destroyed laser leaves the test's list too, because its pointer must not be read any
    // more. The buttons pressed below still have to cope with its absence.
    lasers.pop_back();
    auto* right = dynamic_cast<game::LaserWayButton*>(BlocksAt(6, 12).at(0));
    auto* up = dynamic_cast<game::LaserWayButton*>(BlocksAt(6, 14).at(0));
    auto* stop = dynamic_cast<game::StopLaserButton*>(BlocksAt(6, 16).at(0));
    ASSERT_TRUE(right && up && stop);
    game::MovingLaser& first = *lasers[0];

    right->Contact();
    for (auto* laser : lasers) {
        EXPECT_NEAR(laser->_direction.x, 1.0f, 1e-5f);
        EXPECT_EQ(laser->_speed, laser->_startSpeed);
        EXPECT_TRUE(laser->_laser->ActiveSelf());
    }
    const float x0 = first.GetTransform().Position().x;
    // One second at the start speed covers that many cells, and it also outlasts the buttons'
    // guard time, so the next press counts.
    Seconds(1.0f);
    EXPECT_NEAR(first.GetTransform().Position().x - x0, first._startSpeed, 0.1f);

    right->Contact();  // again, after the guard
    // A second press in the same direction adds one step of speed, whereas the press of the other
    // button below goes back to the start speed.
    EXPECT_EQ(first._speed, first._startSpeed + first._speedStep);
    right->Contact();  // at once: within the guard, ignored
    EXPECT_EQ(first._speed, first._startSpeed + first._speedStep);
    Seconds(first.delay + 0.05f);
    up->Contact();
    EXPECT_NEAR(first._direction.y, 1.0f, 1e-5f);
    EXPECT_EQ(first._speed, first._startSpeed);

    stop->Contact();
    EXPECT_FALSE(first._laser->ActiveSelf());
    EXPECT_TRUE(first._isStopping);
    // Stopping switches the beam off at once but lets the laser coast, so the test waits long
    // enough for it to come to rest.
    Seconds(12.0f);
    EXPECT_FALSE(first._isStopping);
    EXPECT_EQ(first._direction, (game::Vector3{0, 0, 0}));
    EXPECT_FALSE(first.Enabled());  // at rest and off: no frame work
}

TEST_F(MechanismLevel, AMovingLaserWaitsAtTheLevelsEdge) {
    Place(BlockType::movingLaser, 1, 10);
    Play();
    auto& laser = Only<game::MovingLaser>();
    laser.Change(Vec2{-1.0f, 0.0f});
    Seconds(2.0f);
    const float x = laser.GetTransform().Position().x;
    EXPECT_GT(x, 0.0f);
    Seconds(1.0f);
    // Exact equality, since the laser must stand still at the edge, while its speed below keeps
    // the start value: the edge holds it, not a lost speed.
    EXPECT_EQ(laser.GetTransform().Position().x, x);
    EXPECT_EQ(laser._speed, laser._startSpeed);
}

}  // namespace
}  // namespace blocks_test
