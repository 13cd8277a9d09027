/*
 * Plays bombs in a ReactiveLevel and follows what a blast does around it. Contact starts the
 * countdown, and the blast then presses a button, removes a block after a delay that grows with
 * distance, and starts the countdown of another bomb. Calling Explode directly skips the
 * countdown.
 */
#include "engine/graphics/sprite_renderer.hpp"
#include "game/blocks/bomb_block_behaviour.hpp"
#include "game/blocks/button_behaviour.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::BombBlockBehaviour;

using Bombs = ReactiveLevel;

TEST_F(Bombs, ATouchedBombCountsDownTicksAndItsBlastSpreadsOutwards) {
    Put(BlockType::bombBlock, 5, 5);
    Put(BlockType::bombBlock, 6, 5);     // in range: a one-second countdown of its own
    Put(BlockType::defaultBlock, 5, 6);  // one cell away
    Put(BlockType::redButton, 4, 5);     // in range: pressed
    Put(BlockType::defaultBlock, 9, 9);  // out of range
    Play();
    BombBlockBehaviour& bomb = The<BombBlockBehaviour>(BlockType::bombBlock, 5, 5);
    EXPECT_FALSE(bomb.timerText->Enabled()) << "no count before the touch";
    bomb.Contact();
    // The digits and the spread are copied now because the bomb is gone by the time they are used.
    const std::string digits = bomb.timerDigits;
    // With a blastDuration of 0.4 and a radius of 2 this gives 0.1 s.
    const float spread = bomb.blastDuration * 0.5f / bomb.radius;  // for a block one cell away
    std::vector<std::string> shown = {bomb.timerText->sprite};
    // The 3 is shown at the touch, so only two more digits are read; the third second just runs
    // the count out.
    for (int s = 0; s < 3; ++s) {
        Seconds(1.0f);
        if (s < 2) shown.push_back(bomb.timerText->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{digits + "3.svg", digits + "2.svg", digits + "1.svg"}));
    Frames(1);
    EXPECT_EQ(Live(BlockType::bombBlock, 5, 5), nullptr) << "it went off with the 0";
    EXPECT_TRUE(The<game::ButtonBehaviour>(BlockType::redButton, 4, 5).isEnabled);
    EXPECT_NE(Live(BlockType::defaultBlock, 5, 6), nullptr) << "a neighbour goes a moment later";
    Seconds(spread + 0.05f);
    EXPECT_EQ(Live(BlockType::defaultBlock, 5, 6), nullptr);
    EXPECT_NE(Live(BlockType::bombBlock, 6, 5), nullptr);
    Seconds(1.0f);
    EXPECT_EQ(Live(BlockType::bombBlock, 6, 5), nullptr) << "the chained bomb a second later";
    EXPECT_NE(Live(BlockType::defaultBlock, 9, 9), nullptr);
}

TEST_F(Bombs, TheRobotInRangeDiesAndASecondBlastDoesNothing) {
    Put(BlockType::bombBlock, 2, 2);
    Play();
    BombBlockBehaviour& bomb = The<BombBlockBehaviour>(BlockType::bombBlock, 2, 2);
    bomb.Explode();
    // No frame has run yet, so the second call still reaches a live object.
    bomb.Explode();
    EXPECT_TRUE(Robot().IsDead());
    Frames(1);
    EXPECT_EQ(Count(BlockType::bombBlock), 0);
}

}  // namespace
}  // namespace blocks_test
