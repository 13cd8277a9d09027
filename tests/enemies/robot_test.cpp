// The robot and the enemies: a touch kills the robot, and so does a shot ball.
#include "enemy_level.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/player/player_controller.hpp"

namespace enemies_test {
namespace {

class RobotAndEnemies : public EnemyLevel {
  protected:
    RobotAndEnemies() {
        Row(3, 17, 10);
        Column(3, 11, 13);
        Column(17, 11, 13);
        level.StructInfo.PlayerSpawnPoint = {8, 11, 0};
    }
    game::PlayerController& Controller() { return *Robot().GetObject().Get<game::PlayerController>(); }
};

TEST_F(RobotAndEnemies, AWalkerThatReachesTheRobotKillsIt) {
    Put(BlockType::BlakWalker, 12, 11);
    Play();
    Seconds(3);
    EXPECT_TRUE(Controller().alreadyDead);
    EXPECT_EQ(Of(BlockType::BlakWalker).size(), 1u);
}

TEST_F(RobotAndEnemies, AShotBallKillsAStandingRobot) {
    Put(BlockType::blackShooter, 14, 11);
    Play();
    Seconds(3.5f);  // one shot, six cells
    EXPECT_TRUE(Controller().alreadyDead);
}

}  // namespace
}  // namespace enemies_test
