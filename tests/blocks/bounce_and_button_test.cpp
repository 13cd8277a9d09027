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
    EXPECT_EQ(PlaymodeManager::_Yellow.blocks.size(), 2u);
}

TEST_F(BounceAndButtons, TheOrangeButtonTakesTheSecondReplacementAndOthersTheFirst) {
    std::deque<game::BlockTemplate> made;
    auto plain = [&](BlockType type, std::string name, std::vector<const game::BlockTemplate*> replacements) {
        made.push_back(
            {.name = std::move(name), .blockType = type, .assemble = [type, replacements](engine::Object& o) {
                 auto& b = o.Add<game::BlockBehaviour>();
                 b.blockType = type;
                 b.replacingBlocks = replacements;
             }});
        return &made.back();
    };
    const auto* a = plain(BlockType::orangeEmpty, "A", {});
    const auto* b = plain(BlockType::defaultBlock, "B", {});
    Put(BlockType::orangeButton, 2, 6);
    Play();
    // Blocks of the orange group with hand-made replacement lists, filed as the build files them.
    const game::BlockTemplate* two = plain(BlockType::redDefault, "two", {a, b});
    const game::BlockTemplate* one = plain(BlockType::orangeDefault, "one", {a});
    PlaymodeManager::CheckForButtons(game::InstantiateBlock(*two, {4.5f, 4.5f}).Get<game::BlockBehaviour>());
    PlaymodeManager::CheckForButtons(game::InstantiateBlock(*one, {5.5f, 4.5f}).Get<game::BlockBehaviour>());
    The<ButtonBehaviour>(BlockType::orangeButton, 2, 6).Contact();
    Frames(1);
    EXPECT_EQ(BlocksAt(4, 4).at(0)->GetObject().name, "B");
    EXPECT_EQ(BlocksAt(5, 4).at(0)->GetObject().name, "A");
}

}  // namespace
}  // namespace blocks_test
