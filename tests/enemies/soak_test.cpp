// Two hundred enemies of every kind in twenty rooms for five minutes of play: whatever they make
// (balls, spikes, flung parts, clones) goes again, so the live objects stop growing.
#include <algorithm>
#include <cstdint>

#include "enemy_level.hpp"

namespace enemies_test {
namespace {

TEST_F(EnemyLevel, TwoHundredEnemiesRunFiveMinutesWithoutGrowingTheLiveObjects) {
    level.StructInfo.levelScreens = {2, 1};
    const BlockType kinds[] = {BlockType::redWalker,   BlockType::BlakWalker,   BlockType::redCrowler,
                               BlockType::testCrowler, BlockType::redFlyer,     BlockType::blackFlyer,
                               BlockType::redJumper,   BlockType::blackShooter, BlockType::redSpiker,
                               BlockType::ball};
    int placed = 0;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 5; ++row) {
            const int x0 = 1 + column * 10, y0 = 1 + row * 6;
            Box(x0, y0, x0 + 9, y0 + 5);
            for (int i = 0; i < 10; ++i) Put(kinds[i], x0 + 1 + (i % 8), y0 + 1 + (i / 8) * 2 + (i % 2));
            placed += 10;
        }
    }
    level.StructInfo.PlayerSpawnPoint = {2, 33, 0};
    level.StructInfo.FinishPosition = {38, 33, 0};
    Box(0, 31, 4, 34);
    Play();
    ASSERT_EQ(placed, 200);
    EXPECT_GE(Enemy::enemies.size(), 190u);

    engine::HandleTable& table = engine::HandleTable::Instance();
    // Balls in flight and bursts of spikes come and go; the quietest moment of a minute is what
    // stays. A leak of one object a shot would add hundreds by the fifth minute.
    size_t early = SIZE_MAX, late = SIZE_MAX;
    for (int second = 1; second <= 300; ++second) {
        Seconds(1);
        const size_t live = table.LiveCount();
        if (second > 60 && second <= 120) early = std::min(early, live);
        if (second > 240) late = std::min(late, live);
    }
    EXPECT_LE(late, early + early / 100) << "the fifth minute holds no more than the second";
    EXPECT_FALSE(Enemy::enemies.empty());
}

}  // namespace
}  // namespace enemies_test
