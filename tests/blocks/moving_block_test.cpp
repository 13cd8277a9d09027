/*
 * Plays levels in which blocks travel between a pair of tiles, and checks their timetable, how
 * they carry registered riders, and whether the robot stays on them. Movers supplies the lookup
 * for the sideways tests, and Lifts builds on it with vertical pairs and real taps through the
 * input system. Where the robot rides, its offset from the block is sampled every frame and the
 * worst value is kept, because it could slip on the way and still end in the right place.
 */
#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/transform.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/player/standing_state.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::MovingBlockBehaviour;

class Movers : public ReactiveLevel {
  protected:
    // Looks in cell 3, 5, so a level that uses this must have the first end of its mover there.
    MovingBlockBehaviour& Mover(BlockType type = BlockType::movingBlock) {
        return The<MovingBlockBehaviour>(type, 3, 5);
    }
};

TEST_F(Movers, WaitASecondAtEachEndAndTravelTheDistanceOverTheirSpeed) {
    struct Case {
        BlockType type;
        float legSeconds;  // 3 cells at the kind's speed
    } cases[] = {{BlockType::movingBlock, 1.5f}, {BlockType::movingPlatformFast, 0.75f}};
    // For movingBlock the checks fall at 0.95, 1.75, 2.6, 3.4 and 5.2 s. It leaves at 1.0, arrives
    // at 2.5, waits until 3.5 and is home at 5.0, so each check lies clearly inside one phase.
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
    // A bare object far from both movers: nothing but its registration with them can move it.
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
    // The rider began at x = 0, so its x is the distance it was carried. Two movers both adding
    // their motion would give about twice this value.
    const float moved = low.GetTransform().Position().x - 3.5f;
    EXPECT_GT(moved, 1.0f);
    EXPECT_NEAR(rider.GetTransform().Position().x, moved, 0.05f);

    // Both have to pause, since either one could carry the rider alone.
    low.PauseMove();
    high.PauseMove();
    Frames(1);
    const Vec2 held = rider.GetTransform().Position();
    Seconds(0.5f);
    EXPECT_EQ(rider.GetTransform().Position(), held);
    low.PlayMove();
    // The upper mover is still paused and now lets go as well, so any further motion must come
    // from the lower one.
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
        // These 240 frames are four seconds. A movingBlock does its five cells in 2.5 s, so the
        // samples take in the start, the stop at the far end and the beginning of the way back.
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

// Lifts on a column from row 2 to row 9, the robot driven by real taps.
class Lifts : public Movers {
  protected:
    // The input system joins the world here, before any level is played, and the reference is kept
    // for queueing taps.
    Lifts() : input(world.AddSystem<engine::Input>()) {}
    void Lift(BlockType type, int x = 6) {
        level.StructInfo.BlockTiles.resize(14);
        level.StructInfo.BlockTiles.push_back(Pair(type, x, 2, type, x, 9));
    }
    /// A tap at a point relative to the robot's feet.
    void Tap(Vec2 offset) {
        // The screen point is worked out once and used for both press and release, so the tap does
        // not turn into a drag when the camera or the robot moves in the frame between.
        const Vec2 at = engine::Camera::Main()->WorldToScreen(Feet() + offset);
        input.Queue({.kind = engine::RawPointer::Kind::Down, .fingerId = 0, .position = at});
        Frames(1);
        input.Queue({.kind = engine::RawPointer::Kind::Up, .fingerId = 0, .position = at});
        Frames(1);
    }
    Vec2 Feet() { return Robot().GetTransform().Position(); }
    /// How far the feet are above the top of the block.
    float Gap(const MovingBlockBehaviour& lift) {
        // The robot's position is at its feet and the block's is at its centre, hence the half
        // cell. Zero means standing exactly on top, and a negative gap means sunk in.
        return Feet().y - (lift.GetTransform().Position().y + 0.5f);
    }
    engine::Input& input;
};

TEST_F(Lifts, ARobotLandingOnARisingLiftStandsOnItAndJumpsOffAtTheTop) {
    for (BlockType type : {BlockType::movingBlock, BlockType::movingBlockFast}) {
        SCOPED_TRACE(static_cast<int>(type));
        Lift(type);
        level.StructInfo.PlayerSpawnPoint = {2.5f, 2.0f, 0};
        Play();
        MovingBlockBehaviour& lift = The<MovingBlockBehaviour>(type, 6, 2);
        Seconds(1.0f);  // the lift starts to rise; the robot drops onto it from three cells up
        // From the block's centre, 3.5 is half a cell to its top and three cells of free fall.
        PlaceRobot(lift.GetTransform().Position() + Vec2{0.0f, 3.5f});
        Seconds(0.8f);
        float worst = 0.0f;
        // The move is active only while the lift travels, so the loop ends on arrival, at the
        // start of the wait at the top.
        while (lift._move.IsActive()) {
            Frames(1);
            worst = std::max(worst, std::fabs(Gap(lift)));
        }
        EXPECT_LT(worst, 0.05f) << "the feet stay on the lift while it rises";
        EXPECT_TRUE(Robot().StateIs<game::StandingState>());

        // These 10 frames, the two of the tap and the 40 below make 52, fewer than the 60 of the
        // one-second wait, so the lift stands still during the whole jump.
        Frames(10);  // at the top stop
        const float top = Feet().y;
        Tap({-1.0f, -1.0f});
        float apex = top;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            apex = std::max(apex, Feet().y);
        }
        EXPECT_GT(apex - top, 1.5f) << "the jump leaves the lift";
    }
}

TEST_F(Lifts, ARobotJumpingUpThroughAMovingPlatformRidesIt) {
    for (BlockType type : {BlockType::movingPlatform, BlockType::movingPlatformFast}) {
        SCOPED_TRACE(static_cast<int>(type));
        level.StructInfo.BlockTiles.resize(14);
        // The first end is the upper one here: the platform starts with its top at y = 10, comes
        // down towards the robot and stops with its top at 4. The ride measured below is the way
        // back up.
        level.StructInfo.BlockTiles.push_back(Pair(type, 6, 9, type, 6, 3));
        level.StructInfo.PlayerSpawnPoint = {6.5f, 2.0f, 0};
        Play();
        MovingBlockBehaviour& platform = The<MovingBlockBehaviour>(type, 6, 9);
        auto top = [&] { return platform.GetTransform().Position().y + 0.5f; };
        while (top() > 8.0f) Frames(1);
        Tap({0.0f, -1.0f});  // straight up through the plank as it comes down
        Seconds(2.2f);       // over the top, down onto it, and it waits at the bottom
        while (!platform._move.IsActive()) Frames(1);
        float worst = 0.0f;
        // Sampling starts once the platform sets off again, so the landing and the wait at the
        // bottom do not count towards the worst offset.
        while (platform._move.IsActive()) {
            Frames(1);
            worst = std::max(worst, std::fabs(Feet().y - top()));
        }
        EXPECT_GT(top(), 9.0f) << "it went back up";
        EXPECT_LT(worst, 0.05f) << "riding it up";
    }
}

}  // namespace
}  // namespace blocks_test
