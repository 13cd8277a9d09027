/*
 * Sends pointer events through the real input system to blocks that react to a finger: a tap
 * switches a magnet, and a finger passing over touch blocks switches them for a limited time.
 */
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "game/blocks/magnet_block_behaviour.hpp"
#include "game/blocks/touch_switching_block_behaviour.hpp"
#include "mechanism_fixture.hpp"

namespace blocks_test {
namespace {

using engine::RawPointer;
using engine::Vec2;

class FingerOnBlocks : public MechanismLevel {
  protected:
    FingerOnBlocks() : input(world.AddSystem<engine::Input>()) {}

    // Converts the world point with the camera as it stands now and runs one frame per event, so a
    // press and its release are never handled together.
    void Send(RawPointer::Kind kind, Vec2 worldAt) {
        input.Queue(
            {.kind = kind, .fingerId = 0, .position = engine::Camera::Main()->WorldToScreen(worldAt)});
        Frames(1);
    }
    engine::Input& input;
};

TEST_F(FingerOnBlocks, ATapSwitchesAMagnetAndAFingerPassingOverSwitchesTouchBlocksForAWhile) {
    Place(BlockType::magnet, 4, 8);
    Place(BlockType::touchGrey, 8, 8);
    Place(BlockType::touchGreyInv, 9, 8);
    Play();
    auto& magnet = Only<game::MagnetBlockBehaviour>();
    Send(RawPointer::Kind::Down, magnet.GetTransform().Position());
    Send(RawPointer::Kind::Up, magnet.GetTransform().Position());
    EXPECT_TRUE(magnet._isActiveState);

    auto* plain = dynamic_cast<game::TouchSwitchingBlockBehaviour*>(BlocksAt(8, 8).at(0));
    auto* inverse = dynamic_cast<game::TouchSwitchingBlockBehaviour*>(BlocksAt(9, 8).at(0));
    ASSERT_TRUE(plain && inverse);
    auto solid = [](const game::TouchSwitchingBlockBehaviour* b) {
        // Whether a touch block is solid is read from its object's layer.
        return b->GetObject().layer == b->solidLayer;
    };
    Send(RawPointer::Kind::Down, {7.0f, 8.5f});  // beside them, then across both
    // Steps of 0.3 are well under a cell, so the finger cannot jump over a block: x = 8.1, 8.4 and
    // 8.7 fall on the first.
    for (float x = 7.2f; x < 10.5f; x += 0.3f) Send(RawPointer::Kind::Move, {x, 8.5f});
    Send(RawPointer::Kind::Up, {10.5f, 8.5f});
    EXPECT_TRUE(solid(plain));
    EXPECT_FALSE(solid(inverse));

    Send(RawPointer::Kind::Down, {8.3f, 8.5f});  // a finger resting on it while it is switched
    Seconds(plain->Time - 0.3f);
    EXPECT_TRUE(solid(plain));
    // Together the two waits last the full Time from this press, and the switch began earlier, so
    // it must have run out. A resting finger does not renew it; the next move does.
    Seconds(0.3f);
    EXPECT_FALSE(solid(plain)) << "the switch does not last longer";
    EXPECT_TRUE(solid(inverse));
    Send(RawPointer::Kind::Move, {8.6f, 8.5f});  // still on it
    EXPECT_TRUE(solid(plain));
    Send(RawPointer::Kind::Up, {8.6f, 8.5f});
}

}  // namespace
}  // namespace blocks_test
