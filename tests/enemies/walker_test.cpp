// Walkers on real physics: patrol between walls, chase under yellow, die on red.
#include "enemy_level.hpp"
#include "game/enemies/walker_enemy.hpp"

namespace enemies_test {
namespace {

using game::WalkerEnemy;

class Walkers : public EnemyLevel {
  protected:
    Walkers() {
        Row(5, 15, 10);  // the floor of a corridor
        Column(5, 11, 12);
        Column(15, 11, 12);
    }
};

TEST_F(Walkers, PatrolBetweenTheWallsOfACorridor) {
    Put(BlockType::redWalker, 10, 11);
    Play();
    WalkerEnemy& walker = The<WalkerEnemy>(BlockType::redWalker);
    EXPECT_EQ(walker._direction, -1);  // placed upright it walks left
    float minX = 100, maxX = -100;
    int turns = 0, last = walker._direction;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        minX = std::min(minX, walker.GetTransform().Position().x);
        maxX = std::max(maxX, walker.GetTransform().Position().x);
        if (walker._direction != last) ++turns, last = walker._direction;
    }
    EXPECT_LT(minX, 7.2f);
    EXPECT_GT(maxX, 13.8f);
    EXPECT_GE(turns, 2);
    EXPECT_GT(walker.GetTransform().Position().y, 10.9f);  // still on the floor
}

TEST_F(Walkers, AYellowWalkerChasesTheRobotAtItsHeightAndDiesOnADeathBlock) {
    Put(BlockType::redWalker, 12, 11);
    Put(BlockType::deathBlock, 6, 11);
    Row(1, 4, 10);  // a ledge for the robot, beyond the corridor's left wall
    level.StructInfo.PlayerSpawnPoint = {2, 11, 0};
    Play();
    WalkerEnemy& walker = The<WalkerEnemy>(BlockType::redWalker);
    walker.boosters._maxYellow = 1;
    walker.boosters.Inc(game::Bonuses::Yellow);
    walker._direction = 1;  // walking away...
    walker.OnChangeDirection();
    Frames(2);
    EXPECT_EQ(walker._direction, -1);  // ...it turns to the robot
    Seconds(6);
    EXPECT_TRUE(Of(BlockType::redWalker).empty()) << "the chase ends on the death block";
}

TEST_F(Walkers, TurnAtAMarkerOnTheSecondMeeting) {
    Put(BlockType::redWalker, 11, 11);
    Put(BlockType::enemyTurn, 8, 11, 90.0f);  // sends enemies right... after arming
    Play();
    WalkerEnemy& walker = The<WalkerEnemy>(BlockType::redWalker);
    int firstTurnAt = -1;
    for (int i = 0; i < 60 * 8 && firstTurnAt < 0; ++i) {
        Frames(1);
        if (walker._direction == 1) firstTurnAt = i;
    }
    ASSERT_GE(firstTurnAt, 0);
    // It turned short of the wall at x = 5: at the armed marker, not the wall.
    EXPECT_GT(walker.GetTransform().Position().x, 6.4f);
}

}  // namespace
}  // namespace enemies_test
