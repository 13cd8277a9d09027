/*
 * Checks blocks that move under a push or a load, and magnets that pull the robot or hold other
 * blocks. Each test builds its level, plays it, and then either calls Contact or Toggle itself or
 * leaves the work to physics with the robot in place. Positions that end on the grid are compared
 * exactly, while speeds and sinking depths are held to bounds.
 */
#include "engine/physics/collider.hpp"
#include "game/blocks/fail_platform.hpp"
#include "game/blocks/linery_magnet_block_behaviour.hpp"
#include "game/blocks/magnet_block_behaviour.hpp"
#include "game/blocks/sokoban.hpp"
#include "mechanism_fixture.hpp"

namespace blocks_test {
namespace {

using engine::Vec2;

TEST_F(MechanismLevel, ASokobanBoxIsPushedOneCellAlongTheMainAxisUnlessBlocked) {
    struct Case {
        const char* name;
        Vec2 velocity;
        BlockType neighbour;  // at the cell to the right
        // The larger component of the velocity picks the axis and its sign the direction: {1, -6}
        // gives {0, -1}, and the tie {-4, 4} gives {-1, 0}.
        Vec2 moved;
    } cases[] = {
        {"fast, mostly right", {5, -2}, BlockType::none, {1, 0}},
        {"fast, mostly down", {1, -6}, BlockType::none, {0, -1}},
        {"a tie goes sideways", {-4, 4}, BlockType::none, {-1, 0}},
        {"too slow", {1, 1}, BlockType::none, {0, 0}},
        {"a wall ahead", {5, 0}, BlockType::defaultBlock, {0, 0}},
        {"only a pickup ahead", {5, 0}, BlockType::timeBonus, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing removes the fixture's floor too, so the box and its neighbour are the only
        // blocks in the level.
        level.StructInfo.BlockTiles.clear();
        Place(BlockType::sokoban, 10, 10);
        if (c.neighbour != BlockType::none) Place(c.neighbour, 11, 10);
        Play();
        auto& box = Only<game::Sokoban>();
        const Vec2 start = box.GetTransform().Position();
        box.Contact(c.velocity);
        Seconds(box.velForMaxForce * 0.5f);
        // The condition matters for the blocked cases: there the box is at rest, and this opposite
        // push, {-10, 0} after the wall, could really move it.
        if (box.moving) box.Contact({-c.velocity.x * 2.0f, -c.velocity.y * 2.0f});  // ignored while it slides
        Seconds(box.velForMaxForce);
        EXPECT_EQ(box.GetTransform().Position(), start + c.moved);
        EXPECT_FALSE(box.moving);
    }
}

TEST_F(MechanismLevel, TheRobotRunningIntoTheBoxPushesIt) {
    Place(BlockType::sokoban, 4, 2);
    Play();
    auto& box = Only<game::Sokoban>();
    Robot().Rb().SetVelocity({6, 0});
    Seconds(0.6f);
    // The floor ends at column 4, so the box now stands beyond it and keeps its height: it does
    // not fall.
    EXPECT_EQ(box.GetTransform().Position(), (Vec2{5.5f, 2.5f}));
}

TEST_F(MechanismLevel, AFailPlatformSinksUnderTheRobotEverFasterAndCarriesIt) {
    // Without the fixture's floor the platform is all that can hold the robot up.
    level.StructInfo.BlockTiles.clear();
    Place(BlockType::failPlatform, 2, 1);
    Play();
    auto& platform = Only<game::FailPlatform>();
    const float top = platform.GetTransform().Position().y;
    Seconds(1.0f);
    const float sunk = top - platform.GetTransform().Position().y;
    // Ramping up over a third of a second, then at full speed, from the robot's landing on.
    EXPECT_GT(sunk, 0.5f * platform.minForce * 0.5f);
    // Full speed for the whole second would sink it by this much, so the ramp at the start must
    // keep it below that.
    EXPECT_LT(sunk, platform.minForce * 1.0f);
    EXPECT_NEAR(Robot().GetTransform().Position().y, platform.GetTransform().Position().y + 0.5f, 0.1f);
    EXPECT_FALSE(Robot().IsDead());
}

TEST_F(MechanismLevel, AMagnetPullsTheRobotOnlyWhileOnAndNeverAtItsCentre) {
    Place(BlockType::magnet, 12, 12);
    Play();
    auto& magnet = Only<game::MagnetBlockBehaviour>();
    const Vec2 centre = magnet.GetTransform().Position();
    const Vec2 off = centre + Vec2{-2.0f, 0.0f};
    PlaceRobot(off);
    // Without gravity, any speed the robot gains comes from the magnet.
    Robot().Rb().SetGravityScale(0.0f);
    Frames(3);
    EXPECT_LT(Robot().Rb().Velocity().x, 0.01f);  // off: no pull

    magnet.Toggle();
    EXPECT_EQ(magnet._radiusVizualizer->sprite, magnet._activeRadius);
    PlaceRobot(off);
    Frames(3);
    EXPECT_GT(Robot().Rb().Velocity().x, 0.1f);

    // At the centre the direction to the magnet has no length, and dividing by that length would
    // give values that are not finite.
    PlaceRobot(centre);
    Frames(2);
    EXPECT_TRUE(Finite(Robot().Rb().Velocity()));
    EXPECT_TRUE(Finite(Robot().GetTransform().Position()));
}

TEST_F(MechanismLevel, AMagnetHoldsAMovingBlockWhileOnAndReleasesItWhenSwitchedOff) {
    Place(BlockType::magnet, 8, 10);
    level.StructInfo.BlockTiles.push_back(
        Pair(BlockType::movingBlock, 9, 10, BlockType::movingBlock, 15, 10));
    Play();
    auto& magnet = Only<game::MagnetBlockBehaviour>();
    game::BlockBehaviour& mover = *BlocksAt(9, 10).at(0);
    magnet.Toggle();
    // The mover would have left after one second, so standing still from here on shows the
    // magnet's hold and not the usual wait.
    Seconds(1.5f);  // past the wait at its first end
    const Vec2 held = mover.GetTransform().Position();
    Seconds(1.0f);
    EXPECT_EQ(mover.GetTransform().Position(), held);
    magnet.Toggle();
    Seconds(1.0f);
    EXPECT_GT(mover.GetTransform().Position().x, held.x + 0.5f);
}

TEST_F(MechanismLevel, ALinearMagnetPullsAlongItsBeamAndCancelsMotionAcross) {
    Place(BlockType::linearyMagnet, 12, 8);
    Play();
    auto& magnet = Only<game::LineryMagnetBlockBehaviour>();
    Vec2 centre;
    Vec2 size;
    magnet.PullBox(centre, size);
    // The pull box lies above the magnet, so its beam points up and the robot is placed three
    // cells above it.
    EXPECT_GT(centre.y, magnet.GetTransform().Position().y);
    magnet.Toggle();
    PlaceRobot(magnet.GetTransform().Position() + Vec2{0.0f, 3.0f});
    Robot().Rb().SetGravityScale(0.0f);
    // Starts the robot straight across the beam: the magnet must cancel this sideways speed and
    // replace it with a downward one.
    Robot().Rb().SetVelocity({4.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(Robot().Rb().Velocity().x, 0.0f, 1e-4f);
    EXPECT_LT(Robot().Rb().Velocity().y, 0.0f);
}

}  // namespace
}  // namespace blocks_test
