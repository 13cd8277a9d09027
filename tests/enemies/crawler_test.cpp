// Crawlers on real physics: round the inside of a room, and the red one's drop.
#include <set>

#include "enemy_level.hpp"
#include "game/enemies/crowler_enemy.hpp"
#include "game/enemies/test_crowler.hpp"

namespace enemies_test {
namespace {

// Builds closed rooms of blocks, runs crawlers in them and judges them by position, heading and
// survival. Walls, enemies and spawn point go into the level before Play, and the live enemies are
// looked up after it. The first test needs a full lap inside the walls, the second a fall from the
// floor to a shelf.
TEST_F(EnemyLevel, ACrawlerGoesRoundTheInsideOfARoom) {
    Box(6, 8, 14, 16);
    Put(BlockType::testCrowler, 10, 9);
    Play();
    auto& crawler = The<game::TestCrowler>(BlockType::testCrowler);
    std::set<std::pair<int, int>> headings;
    float minX = 100, maxX = -100, minY = 100, maxY = -100;
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        const Vec2 p = crawler.GetTransform().Position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        // Whole numbers make headings countable in a set. A slanted heading such as (0.7, 0.7)
        // would become (0, 0) and raise the count above four.
        headings.insert({static_cast<int>(crawler.direction.x), static_cast<int>(crawler.direction.y)});
        ASSERT_TRUE(p.x > 6.5f && p.x < 14.5f && p.y > 8.5f && p.y < 16.5f) << "left the room at frame " << i;
    }
    EXPECT_EQ(headings.size(), 4u) << "it went right, up, left and down";
    // The inner wall faces are at 7 and 14 across, 9 and 16 up; coming within 0.8 of each proves
    // the lap.
    EXPECT_LT(minX, 7.8f);
    EXPECT_GT(maxX, 13.2f);
    EXPECT_LT(minY, 9.8f);
    EXPECT_GT(maxY, 15.2f);
}

TEST_F(EnemyLevel, AYellowCrawlerDropsOffItsSurfaceAtTheRobotAndAPlainOneDoesNot) {
    Box(6, 8, 16, 16);
    Row(9, 13, 12);  // a shelf for the robot, over both crawlers
    Put(BlockType::redCrowler, 10, 9);
    Put(BlockType::testCrowler, 12, 9);
    level.StructInfo.PlayerSpawnPoint = {11, 13, 0};
    Play();
    auto& red = The<game::CrowlerEnemy>(BlockType::redCrowler);
    auto& grey = The<game::TestCrowler>(BlockType::testCrowler);
    red.speed = grey.speed = 0.0f;  // both stay under the robot
    red.boosters.Inc(game::Bonuses::Yellow);
    grey.boosters.Inc(game::Bonuses::Yellow);
    Seconds(2);
    EXPECT_GT(red.GetTransform().Position().y, 11.0f) << "it fell up against the shelf";
    EXPECT_LT(grey.GetTransform().Position().y, 9.8f);

    red.TryDie(false);
    grey.TryDie(true);
    Frames(1);
    EXPECT_TRUE(Of(BlockType::redCrowler).empty() && Of(BlockType::testCrowler).empty());
}

}  // namespace
}  // namespace enemies_test
