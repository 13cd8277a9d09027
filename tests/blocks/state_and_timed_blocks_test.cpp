/*
 * Checks blocks that change with the robot's state, with touch or with time: hidden kinds, a pair
 * that alternates, a block that burns into a spike, one that fades in, ones that swap layers and a
 * signpost. Tiles are placed before Play, which builds the blocks from them; then the tests mostly
 * call the blocks' own methods and step the clock. Several waits come from the delays the blocks
 * expose, plus a small margin, so retuning a delay does not break them.
 */
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/blocks/green_bonus_block.hpp"
#include "game/blocks/hot_block_behaviour.hpp"
#include "game/blocks/invisible_block_behaviour.hpp"
#include "game/blocks/invisible_sliding_block.hpp"
#include "game/blocks/switching_block_behaviour.hpp"
#include "game/blocks/touch_switching_block_behaviour.hpp"
#include "game/blocks/ultraviolet_block.hpp"
#include "game/blocks/way_block_behaviour.hpp"
#include "game/blocks/way_effect.hpp"
#include "mechanism_fixture.hpp"

namespace blocks_test {
namespace {

using game::BlockBehaviour;

// Reads the collider's enabled flag, so it suits kinds that hide by switching the collider off.
// The touch-switched kinds below change their layer instead and need another check.
bool Solid(BlockBehaviour& b) {
    return b.GetObject().Get<engine::Collider>()->Enabled();
}

// Each Set is called without an instance and reaches the placed blocks of its kind. Green also
// drives its inversed partner the opposite way.
TEST_F(MechanismLevel, StateShownBlocksFollowTheRobotsStateKindByKind) {
    Place(BlockType::violetInvisible, 5, 8);
    Place(BlockType::greenBonusInvisible, 6, 8);
    Place(BlockType::greenBonusInvisibleInversed, 7, 8);
    Place(BlockType::invisibleSliding, 8, 8);
    Play();
    game::InvisibleSlidingBlock::Set(false);  // the robot, resting at its spawn, may have shown them
    BlockBehaviour& violet = *BlocksAt(5, 8).at(0);
    BlockBehaviour& green = *BlocksAt(6, 8).at(0);
    BlockBehaviour& inverse = *BlocksAt(7, 8).at(0);
    BlockBehaviour& sliding = *BlocksAt(8, 8).at(0);
    auto state = [&] {
        return std::vector<bool>{Solid(violet), Solid(green), Solid(inverse), Solid(sliding)};
    };
    // Order: violet, green, inversed green, sliding. With no state active only the inversed one is
    // solid.
    EXPECT_EQ(state(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(violet.CanExplode());  // the template's flag until the first switch
    EXPECT_FALSE(green.CanExplode());
    EXPECT_TRUE(inverse.CanExplode());

    // The steps build on each other, which shows that the kinds are independent: switching green
    // off in the fourth step flips the second and third values and leaves violet and sliding
    // solid.
    struct Step {
        void (*set)(bool);
        bool active;
        std::vector<bool> expected;
    } steps[] = {
        {game::GreenBonusBlock::Set, true, {false, true, false, false}},
        {game::UltravioletBlock::Set, true, {true, true, false, false}},
        {game::InvisibleSlidingBlock::Set, true, {true, true, false, true}},
        {game::GreenBonusBlock::Set, false, {true, false, true, true}},
        {game::UltravioletBlock::Set, false, {false, false, true, true}},
    };
    for (const Step& s : steps) {
        s.set(s.active);
        EXPECT_EQ(state(), s.expected);
    }
    // Once it has been switched, the flag follows visibility, so the hidden violet block no longer
    // explodes.
    EXPECT_FALSE(violet.CanExplode());
    EXPECT_EQ(violet.spriteRenderer->sprite, "sprites/blocks/violetInvisible_hidden.svg");
    EXPECT_EQ(sliding.spriteRenderer->sprite, "sprites/blocks/invisibleSliding.svg");
}

TEST_F(MechanismLevel, TheRobotHidesSlidingBlocksWhenItJumpsAndShowsThemWhenItRests) {
    Place(BlockType::invisibleSliding, 12, 8);
    Play();
    BlockBehaviour& sliding = *BlocksAt(12, 8).at(0);
    Seconds(1.0f);  // the robot settles on the floor
    EXPECT_TRUE(Solid(sliding));
    Robot().Jump({0.0f, 8.0f});
    // No frame passes after the jump: the blocks must be gone within the call itself.
    EXPECT_FALSE(Solid(sliding));
}

TEST_F(MechanismLevel, ASwitchingBlockAlternatesItsTwoBlocksAndExplodesWithThem) {
    Block block = At(BlockType::switchingBlock, 6, 6);
    block.FromBlock = BlockType::defaultBlock;
    block.ToBlock = BlockType::deathBlock;
    // Replaces the whole tile list, so the switching block is the only tile in the level.
    level.StructInfo.BlockTiles = {block};
    Play();
    auto& switching = Only<game::SwitchingBlockBehaviour>();
    BlockBehaviour* from = switching.fromMade.Get();
    BlockBehaviour* to = switching.toMade.Get();
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->blockType, BlockType::defaultBlock);
    EXPECT_EQ(to->blockType, BlockType::deathBlock);
    const float period = switching.delay;
    // Both made blocks live on while hidden; the switch only toggles their objects' active flag,
    // so the two pointers stay good across the periods.
    auto shown = [&] { return std::pair{from->GetObject().ActiveSelf(), to->GetObject().ActiveSelf()}; };
    EXPECT_EQ(shown(), std::pair(true, false));
    // The extra 0.05 s moves the check just past the first switch. The next wait is one bare
    // period, so it lands equally far past the second.
    Seconds(period + 0.05f);
    EXPECT_EQ(shown(), std::pair(false, true));
    Seconds(period);
    EXPECT_EQ(shown(), std::pair(true, false));

    switching.Explode();
    Frames(1);
    EXPECT_TRUE(All<game::SwitchingBlockBehaviour>().empty());
    EXPECT_TRUE(BlocksAt(6, 6).empty());
}

TEST_F(MechanismLevel, AHotBlockBurnsAfterItsNetHeatingTimeAndCoolsWhenLeft) {
    Place(BlockType::hotBlock, 10, 10);
    Play();
    auto& hot = Only<game::HotBlockBehaviour>();
    const float full = hot.hotDelay;
    // Burning destroys the block in the middle of a touch. The handle then reads null and ends the
    // loop, where the plain reference would dangle.
    engine::Handle<game::HotBlockBehaviour> held(hot);
    auto touch = [&](float s) {
        // Contact is repeated before each frame because heat builds only while touched. The frame
        // count is rounded down, losing less than 1/60 s per touch, well inside the 0.1 s margins.
        for (int i = 0; i < static_cast<int>(s * 60.0f) && held.Get(); ++i) {
            held->Contact();
            Frames(1);
        }
    };
    // With a full time of 2 s the heat goes 1.5, then 0.5 after cooling for 1 s, then 1.9, which
    // is not yet enough. The last 0.2 s would bring it to 2.1, so the block burns on the way.
    touch(full * 0.75f);
    hot.UnContact();
    Seconds(full * 0.5f);  // cools by half the heating time
    EXPECT_GT(hot.spriteRenderer->color.g, 0.0f);
    touch(full * 0.75f - 0.1f);                            // the net heat is short of full by 0.1 s
    EXPECT_EQ(All<game::HotBlockBehaviour>().size(), 1u);  // not yet burnt
    touch(0.2f);
    EXPECT_TRUE(All<game::HotBlockBehaviour>().empty());
    ASSERT_EQ(BlocksAt(10, 10).size(), 1u);
    EXPECT_EQ(BlocksAt(10, 10)[0]->blockType, BlockType::redSpike);
}

// A robot that stands still on hot blocks burns when they turn to spikes under it.
TEST_F(MechanismLevel, ARobotStandingOnHotBlocksDiesWhenTheyBurn) {
    // Hot tiles become the only tiles, so the robot has nothing else to stand on.
    level.StructInfo.BlockTiles.clear();
    for (int x = 0; x <= 4; ++x) Place(BlockType::hotBlock, x, 1);
    Play();
    ASSERT_FALSE(All<game::HotBlockBehaviour>().empty());
    Seconds(0.5f);
    ASSERT_FALSE(Robot().IsDead());
    ASSERT_EQ(All<game::HotBlockBehaviour>().size(), 5u);
    const float full = All<game::HotBlockBehaviour>()[0]->hotDelay;
    // The extra second covers the time the robot needs to land and start the heating, and to be
    // hurt by the spikes.
    Seconds(full + 1.0f);
    EXPECT_TRUE(Robot().IsDead());
}

TEST_F(MechanismLevel, AnInvisibleBlockFadesInOnTouchAndOutAfterItsWait) {
    Place(BlockType::invisible, 10, 10);
    Play();
    auto& block = Only<game::InvisibleBlockBehaviour>();
    auto alpha = [&] { return block.spriteRenderer->color.a; };
    EXPECT_EQ(alpha(), 0.0f);
    block.Contact();
    // Leaving at once does not cancel the fade-in: a single touch runs the whole cycle.
    block.UnContact();
    Seconds(block._needToVisible + 0.05f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // The visible time counts from the touch and includes the fade-in, so that part is subtracted.
    // With the 0.05 s already spent, the check falls 0.05 s after the middle of the fade-out,
    // safely between 0 and 1.
    Seconds(block._visibleDuration - block._needToVisible + block._needToInvisible * 0.5f);
    const float midFade = alpha();
    EXPECT_GT(midFade, 0.0f);
    EXPECT_LT(midFade, 1.0f);
    block.Contact();  // back in during the fade-out: from where it was
    Frames(1);
    EXPECT_GE(alpha(), midFade);
    block.UnContact();
    Seconds(block._visibleDuration + block._needToInvisible + 0.2f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(block.GetObject().Get<engine::Collider>()->Enabled());  // solid throughout
}

// These blocks keep their place and change layer: Ground makes them solid, while the passable
// layer does not collide with the robot's. The inversed kind starts solid, and Set(true) swaps the
// two.
TEST_F(MechanismLevel, TouchSwitchedBlocksSwapBetweenSolidAndPassable) {
    Place(BlockType::touchGrey, 10, 10);
    Place(BlockType::touchGreyInv, 11, 10);
    Play();
    auto& plain = *dynamic_cast<game::TouchSwitchingBlockBehaviour*>(BlocksAt(10, 10).at(0));
    auto& inverse = *dynamic_cast<game::TouchSwitchingBlockBehaviour*>(BlocksAt(11, 10).at(0));
    const int ground = engine::Layers::NameToLayer("Ground");
    auto layers = [&] { return std::pair{plain.GetObject().layer, inverse.GetObject().layer}; };
    EXPECT_NE(plain.GetObject().layer, ground);
    EXPECT_EQ(inverse.GetObject().layer, ground);
    EXPECT_FALSE(engine::Layers::Collide(plain.GetObject().layer, Robot().GetObject().layer));
    plain.Set(true);
    inverse.Set(true);
    // Both kinds use the same passable layer, so the plain block's value serves to check the
    // inversed one.
    EXPECT_EQ(layers(), std::pair(ground, plain.passableLayer));
    EXPECT_TRUE(plain.CanExplode());
    EXPECT_FALSE(inverse.CanExplode());
}

TEST_F(MechanismLevel, ASignpostShowsOneSignPerHalfSecondAtMost) {
    Place(BlockType::rightWay, 10, 10);
    Play();
    auto& sign = Only<game::WayBlockBehaviour>();
    sign.Contact();
    Seconds(0.3f);
    sign.Contact();
    EXPECT_EQ(All<game::WayEffect>().size(), 1u);
    // Now 0.6 s after the first sign, but only 0.3 s after the ignored touch: a refused touch must
    // not restart the half second. The first sign is still rising, hence two.
    Seconds(0.3f);
    sign.Contact();
    EXPECT_EQ(All<game::WayEffect>().size(), 2u);
    Seconds(2.0f);
    EXPECT_TRUE(All<game::WayEffect>().empty());  // risen, faded and gone
}

}  // namespace
}  // namespace blocks_test
