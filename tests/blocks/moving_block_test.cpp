#include <cmath>

#include "engine/scene/transform.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::MovingBlockBehaviour;

class Movers : public ReactiveLevel {
  protected:
    MovingBlockBehaviour& Mover(BlockType type = BlockType::movingBlock) {
        return The<MovingBlockBehaviour>(type, 3, 5);
    }
};

TEST_F(Movers, WaitASecondAtEachEndAndTravelTheDistanceOverTheirSpeed) {
    struct Case {
        BlockType type;
        float legSeconds;  // 3 cells at the kind's speed
    } cases[] = {{BlockType::movingBlock, 1.5f}, {BlockType::movingPlatformFast, 0.75f}};
    for (const Case& c : cases) {
        level.StructInfo.BlockTiles.resize(14);
        level.StructInfo.BlockTiles.push_back(Pair(c.type, 3, 5, c.type, 6, 5));
        Play();
        MovingBlockBehaviour& mover = Mover(c.type);
        auto x = [&] { return mover.GetTransform().Position().x; };
        Seconds(0.95f);
        EXPECT_FLOAT_EQ(x(), 3.5f) << "still during the first second";
        Seconds(0.05f + c.legSeconds * 0.5f);
        EXPECT_NEAR(x(), 5.0f, 0.15f) << "half-way";
        Seconds(c.legSeconds * 0.5f + 0.1f);
        EXPECT_NEAR(x(), 6.5f, 1e-3f) << "at the partner";
        Seconds(0.8f);
        EXPECT_NEAR(x(), 6.5f, 1e-3f) << "waiting there";
        Seconds(0.2f + c.legSeconds + 0.1f);
        EXPECT_NEAR(x(), 3.5f, 1e-3f) << "back home";
    }
}

TEST_F(Movers, AMoverWithoutAPartnerStaysStill) {
    Put(BlockType::movingBlock, 3, 5);
    Play();
    Seconds(4.0f);
    EXPECT_EQ(Mover().GetTransform().Position(), (Vec2{3.5f, 5.5f}));
}

TEST_F(Movers, ARiderOnTwoMoversIsCarriedOnceAndAPausedMoverCarriesNothing) {
    level.StructInfo.BlockTiles.push_back(Pair(BlockType::movingBlock, 3, 5, BlockType::movingBlock, 9, 5));
    level.StructInfo.BlockTiles.push_back(Pair(BlockType::movingBlock, 3, 7, BlockType::movingBlock, 9, 7));
    Play();
    engine::Object& rider = world.Instantiate([](engine::Object&) {}, {0, 10});
    MovingBlockBehaviour& low = Mover();
    MovingBlockBehaviour& high = The<MovingBlockBehaviour>(BlockType::movingBlock, 3, 7);
    low.Contact(rider.GetTransform());
    low.Contact(rider.GetTransform());  // registered once
    high.Contact(rider.GetTransform());
    EXPECT_EQ(low._transforms.size(), 1u);
    Seconds(0.9f);
    EXPECT_EQ(rider.GetTransform().Position(), (Vec2{0, 10})) << "nothing is carried before the first move";
    Seconds(1.1f);
    const float moved = low.GetTransform().Position().x - 3.5f;
    EXPECT_GT(moved, 1.0f);
    EXPECT_NEAR(rider.GetTransform().Position().x, moved, 0.05f);

    low.PauseMove();
    high.PauseMove();
    Frames(1);
    const Vec2 held = rider.GetTransform().Position();
    Seconds(0.5f);
    EXPECT_EQ(rider.GetTransform().Position(), held);
    low.PlayMove();
    high.UnContact(rider.GetTransform());
    Seconds(0.2f);
    EXPECT_GT(rider.GetTransform().Position().x, held.x);
}

TEST_F(Movers, TheRobotRidesAPlatformWithoutSlippingOrLeavingIt) {
    for (BlockType type : {BlockType::movingBlock, BlockType::movingPlatform}) {
        level.StructInfo.BlockTiles.resize(14);
        level.StructInfo.BlockTiles.push_back(Pair(type, 3, 5, type, 8, 5));
        level.StructInfo.PlayerSpawnPoint = {3.5f, 6.0f, 0};
        Play();
        MovingBlockBehaviour& mover = Mover(type);
        Seconds(0.9f);  // settle on the mover while it waits
        const Vec2 start = Robot().GetTransform().Position() - mover.GetTransform().Position();
        float worstX = 0.0f, worstY = 0.0f;
        for (int frame = 0; frame < 240; ++frame) {
            Frames(1);
            const Vec2 offset = Robot().GetTransform().Position() - mover.GetTransform().Position();
            worstX = std::max(worstX, std::fabs(offset.x - start.x));
            worstY = std::max(worstY, std::fabs(offset.y - start.y));
        }
        EXPECT_GT(mover.GetTransform().Position().x, 6.0f) << "it travelled";
        EXPECT_LT(worstX, 0.05f) << "slip";
        EXPECT_LT(worstY, 0.05f) << "jitter";
        EXPECT_FALSE(Robot().IsDead());
    }
}

}  // namespace
}  // namespace blocks_test
