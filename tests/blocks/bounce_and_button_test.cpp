/*
 * Checks how bounce blocks light and flicker, and how coloured buttons swap blocks. A press goes
 * from the button to the group of its colour, whose blocks are each replaced, and the new blocks
 * have to join a group so that a later press can find them. Results are looked up by kind and cell
 * after a frame, since a swap makes new objects.
 */
#include "engine/graphics/sprite_renderer.hpp"
#include "game/blocks/button_behaviour.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::BounceBlockBehaviour;
using game::ButtonBehaviour;

using BounceAndButtons = ReactiveLevel;

std::string Shown(const game::BlockBehaviour& block) {
    return block.spriteRenderer->sprite;
}

TEST_F(BounceAndButtons, ABounceBlockLightsForHalfASecondAfterEachTouchAndFlickers) {
    Put(BlockType::bounceBlock, 4, 4);
    Play();
    BounceBlockBehaviour& bounce = The<BounceBlockBehaviour>(BlockType::bounceBlock, 4, 4);
    bounce.Contact();
    Seconds(0.3f);
    // The second touch does not extend the light. Touched at 0 and 0.3 s, the block is lit at 0.4,
    // dark at 0.55 and still dark at 0.85.
    bounce.Contact();
    Seconds(0.1f);
    EXPECT_EQ(Shown(bounce), bounce.lightSprite);
    Seconds(0.15f);
    EXPECT_EQ(Shown(bounce), bounce.defaultSprite) << "half a second after the first touch";
    Seconds(0.3f);
    EXPECT_EQ(Shown(bounce), bounce.defaultSprite) << "and after the second";

    int last = bounce.index;
    for (int i = 0; i < 6; ++i) {
        Seconds(0.25f);
        EXPECT_NE(bounce.index, last) << "each flicker frame differs from the one before";
        last = bounce.index;
    }

    // An overlay of a single frame just shows it, from each time the block is enabled again.
    bounce.GetObject().SetActive(false);
    // Shortened while the block is inactive, so that enabling it starts the flicker afresh on the
    // new list. With one frame there is no different index to pick.
    bounce.effects.resize(1);
    bounce.GetObject().SetActive(true);
    Seconds(1.0f);
    EXPECT_EQ(bounce.index, 0);
    EXPECT_EQ(bounce.effectsRenderer->sprite, bounce.effects[0]);
}

TEST_F(BounceAndButtons, AButtonStaysLitUntilAnotherOfItsColourIsPressedAndSwapsItsGroupEachTime) {
    Put(BlockType::yellowButton, 2, 6);
    Put(BlockType::yellowButton, 8, 6);
    Put(BlockType::bounceBlock, 4, 4);
    Put(BlockType::bounceDashBlock, 5, 4);
    Play();
    ButtonBehaviour& first = The<ButtonBehaviour>(BlockType::yellowButton, 2, 6);
    ButtonBehaviour& second = The<ButtonBehaviour>(BlockType::yellowButton, 8, 6);
    EXPECT_EQ(first.toChange, &PlaymodeManager::_Yellow);

    first.Contact();
    Frames(1);
    EXPECT_TRUE(first.isEnabled);
    EXPECT_EQ(Shown(first), first.lightSprite);
    // Each block must be swapped once per press. If the blocks just made were handled in the same
    // pass, both cells would be back where they began.
    EXPECT_NE(Live(BlockType::bounceDashBlock, 4, 4), nullptr);
    EXPECT_NE(Live(BlockType::bounceBlock, 5, 4), nullptr);

    first.Contact();  // lit: nothing happens
    Frames(1);
    EXPECT_NE(Live(BlockType::bounceDashBlock, 4, 4), nullptr);

    second.Contact();
    Frames(1);
    EXPECT_FALSE(first.isEnabled);
    EXPECT_EQ(Shown(first), first.defaultSprite);
    EXPECT_TRUE(second.isEnabled);
    EXPECT_NE(Live(BlockType::bounceBlock, 4, 4), nullptr) << "the new blocks were filed and swap back";
    EXPECT_NE(Live(BlockType::bounceDashBlock, 5, 4), nullptr);
    // Still two after two swaps, so replaced blocks leave the group as their replacements enter;
    // otherwise it would have grown.
    EXPECT_EQ(PlaymodeManager::_Yellow.blocks.size(), 2u);
}

TEST_F(BounceAndButtons, EachButtonTurnsTheBlocksOfItsColourIntoTheirReplacement) {
    // The orange rows match Change with index 1: redDefault has a second replacement and gives it,
    // while a list of one wraps to its first. The red button turns the same redDefault into
    // redSpike, so the result depends on the button as well as the block.
    struct Case {
        BlockType button, from, to;
    } cases[] = {
        {BlockType::redButton, BlockType::redDefault, BlockType::redSpike},
        {BlockType::redButton, BlockType::redSpike, BlockType::redDefault},
        // The orange button takes a block's second replacement, or its only one.
        {BlockType::orangeButton, BlockType::redDefault, BlockType::orangeEmpty},
        {BlockType::orangeButton, BlockType::orangeDefault, BlockType::orangeEmpty},
        {BlockType::pinkButton, BlockType::forceRight, BlockType::forceDown},
        {BlockType::greenButton, BlockType::jumpPlus, BlockType::jumpMinus},
        {BlockType::defaultButton, BlockType::defaultObliqueToRightDownBlock,
         BlockType::iceObliqueToRightDownBlock},
    };
    for (const Case& c : cases) {
        level.StructInfo.BlockTiles.resize(14);
        Put(c.button, 2, 6);
        Put(c.from, 5, 5);
        Play();
        The<ButtonBehaviour>(c.button, 2, 6).Contact();
        Frames(1);
        // The new kind and the absence of the old one are both checked, because a replacement laid
        // over a block that stayed would pass the first test alone.
        EXPECT_NE(Live(c.to, 5, 5), nullptr)
            << static_cast<int>(c.button) << ": " << static_cast<int>(c.from);
        EXPECT_EQ(Live(c.from, 5, 5), nullptr);
    }
}

}  // namespace
}  // namespace blocks_test
