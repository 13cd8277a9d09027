/*
 * Plays small levels with blocks that vanish or change on contact: glass that shatters after a
 * delay, buttons that exchange kinds of glass, and blocks that break in stages. Most tests call
 * Contact themselves and step the frames, which gives them control of the timing; the last one
 * leaves the contacts to the robot standing on the blocks. A changed block is looked up again by
 * kind and cell, because the old reference belongs to the block that was replaced.
 */
#include "game/blocks/broken_block_behaviour.hpp"
#include "game/blocks/button_behaviour.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::BrokenBlockBehaviour;
using game::GlassBehavuoiur;

using GlassAndBreaking = ReactiveLevel;

TEST_F(GlassAndBreaking, GlassShattersAMomentAfterItsLastTouchAndTakesItsPartner) {
    Put(BlockType::glassBlock, 4, 4);
    level.StructInfo.BlockTiles.push_back(Pair(BlockType::greenGlass, 6, 4, BlockType::greenGlass, 8, 4));
    Play();
    GlassBehavuoiur& once = The<GlassBehavuoiur>(BlockType::glassBlock, 4, 4);
    GlassBehavuoiur& held = The<GlassBehavuoiur>(BlockType::greenGlass, 6, 4);
    once.Contact();
    // Three frames are 0.05 s, half of the glass's delay.
    Frames(3);
    EXPECT_NE(Live(BlockType::glassBlock, 4, 4), nullptr);
    // Sixty frames last about a second, ten times the delay, but each contact starts the wait
    // again, so the held glass survives while the other one goes.
    for (int i = 0; i < 60; ++i) {
        held.Contact();
        Frames(1);
    }
    EXPECT_EQ(Live(BlockType::glassBlock, 4, 4), nullptr) << "0.1 s after its one touch";
    EXPECT_NE(Live(BlockType::greenGlass, 6, 4), nullptr) << "touched every frame";
    Frames(3);
    EXPECT_NE(Live(BlockType::greenGlass, 6, 4), nullptr);
    Seconds(0.1f);
    EXPECT_EQ(Count(BlockType::greenGlass), 0) << "it and its partner, once each";
}

TEST_F(GlassAndBreaking, EachColourButtonExchangesItsTwoKindsOfGlass) {
    struct Case {
        BlockType button, a, b;
    } cases[] = {{BlockType::greenButton, BlockType::greenGlass, BlockType::glassBlock},
                 {BlockType::pinkButton, BlockType::purpleGlass, BlockType::greenGlass},
                 {BlockType::yellowButton, BlockType::glassBlock, BlockType::purpleGlass}};
    for (const Case& c : cases) {
        // Each case starts from a list of 14 tiles, so the button and glass of the case before are
        // not in the level.
        level.StructInfo.BlockTiles.resize(14);
        Put(c.button, 2, 6);
        // One of a and two of b: the press must leave one b and two a, so an exchange that worked
        // in one direction only would fail.
        Put(c.a, 4, 4);
        Put(c.b, 5, 4);
        Put(c.b, 6, 4);
        Play();
        The<game::ButtonBehaviour>(c.button, 2, 6).Contact();
        Frames(1);
        EXPECT_NE(Live(c.b, 4, 4), nullptr) << static_cast<int>(c.button);
        EXPECT_NE(Live(c.a, 5, 4), nullptr);
        EXPECT_NE(Live(c.a, 6, 4), nullptr);
        EXPECT_EQ(PlaymodeManager::glass.size(), 3u) << "the new glass is filed, the old is gone";
    }
}

TEST_F(GlassAndBreaking, ABreakingBlockTurnsToItsNextStageByTheTimeOfItsFirstTouch) {
    Put(BlockType::breakingStage1Block, 4, 4);
    Put(BlockType::breakingStage1Block, 6, 4);
    Play();
    const float stage = The<BrokenBlockBehaviour>(BlockType::breakingStage1Block, 4, 4).timeToNextStage;

    // Touched, left, touched again after its time: it breaks on that touch.
    BrokenBlockBehaviour& left = The<BrokenBlockBehaviour>(BlockType::breakingStage1Block, 4, 4);
    left.Contact();
    EXPECT_TRUE(left.OnPlayerTouching->IsPlaying()) << "it crumbles while touched";
    left.UnContact();
    EXPECT_FALSE(left.OnPlayerTouching->IsPlaying());
    // The block outlives its time here because nobody touches it: the elapsed time takes effect on
    // a contact, not by itself.
    Seconds(stage + 0.2f);
    EXPECT_NE(Live(BlockType::breakingStage1Block, 4, 4), nullptr);
    left.Contact();
    left.Contact();  // two touches in one frame make one next stage
    Frames(1);
    EXPECT_EQ(Live(BlockType::breakingStage1Block, 4, 4), nullptr);
    EXPECT_EQ(Count(BlockType::breakingStage2Block), 1);

    // Touched every frame: the next stage after its time, whose own clock starts at its touch.
    BrokenBlockBehaviour& held = The<BrokenBlockBehaviour>(BlockType::breakingStage1Block, 6, 4);
    int frames = 0;
    held.Contact();  // the first touch makes the particles that the stages hand on
    // Kept as a bare address for comparison, since the block that holds the particles is gone
    // after the loop.
    const auto* particles = held.OnPlayerTouching.Get();
    // Looks the block up before every contact, so a replaced block is not touched through the old
    // reference. The cap of 300 frames, five seconds, ends the loop if the block never breaks.
    while (Live(BlockType::breakingStage1Block, 6, 4) && frames < 300) {
        held.Contact();
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, stage, 2.0f / 60.0f);
    BrokenBlockBehaviour& second = The<BrokenBlockBehaviour>(BlockType::breakingStage2Block, 6, 4);
    EXPECT_EQ(second.startTime, 0.0f);
    EXPECT_EQ(second.OnPlayerTouching.Get(), particles) << "the particles are handed on";
}

TEST_F(GlassAndBreaking, TheRobotStandingOnABreakingBlockFallsThroughAfterThreeStages) {
    // Overwrites entries 3 to 5 instead of adding tiles, which relies on the floor tile of column
    // x being at index x.
    for (int x = 3; x < 6; ++x)
        level.StructInfo.BlockTiles[static_cast<size_t>(x)] = At(BlockType::breakingStage1Block, x, 1);
    level.StructInfo.PlayerSpawnPoint = {4.5f, 2.0f, 0};
    Play();
    Seconds(1.0f);
    // The stage reached after one second is left open, so the second and third are counted
    // together.
    EXPECT_GT(Count(BlockType::breakingStage2Block) + Count(BlockType::breakingStage3Block), 0);
    Seconds(3.0f);
    EXPECT_EQ(Live(BlockType::breakingStage3Block, 4, 1), nullptr);
    EXPECT_LT(Robot().GetTransform().Position().y, 1.0f) << "it fell through the gap";
}

}  // namespace
}  // namespace blocks_test
