/*
 * Checks which push a spring gives for an arrival speed, when the push comes and how high the
 * robot is thrown. Two tests call Contact with a chosen velocity and read what a recording target
 * in the launch zone received; the last lets the real robot fall onto the spring. Every round
 * trims the tiles back to the floor, adds one spring and plays the level again, so the spring of
 * the round before does not come along.
 */
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/scene/transform.hpp"
#include "game/blocks/i_entity.hpp"
#include "game/blocks/spring1.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

/// Something a spring can push: it records the pushes.
struct Target : engine::Component, game::IEntity {
    std::vector<Vec2> pushes;
    void Spring(Vec2 force) override { pushes.push_back(force); }
};

class Springs : public ReactiveLevel {
  protected:
    // The tile must be in the level before Play, which builds the blocks from it. The lookup goes
    // by component, not by cell, so it relies on the level holding a single spring.
    game::Spring& Made(BlockType type, float angle) {
        Put(type, 5, 5, angle);
        Play();
        auto* spring = world.FindComponent<game::Spring>();
        EXPECT_NE(spring, nullptr);
        return *spring;
    }
    /// A target standing in the spring's launch zone, compressed or not.
    Target& InZone(game::Spring& spring, int colliders = 1) {
        // The trigger's offset is local to the spring, so it goes through the transform: a spring
        // turned by 270 degrees has its zone to the right, not above.
        const Vec2 zone = spring.GetTransform().TransformPoint(spring.forSpringCollider->Offset());
        engine::Object& o = world.Instantiate(
            [colliders](engine::Object& obj) {
                // Each collider overlaps the zone on its own, which lets a test count pushes per
                // collider.
                for (int i = 0; i < colliders; ++i)
                    obj.Add<engine::BoxCollider>(Vec2{0.3f, 1.0f}).SetTrigger(true);
                obj.Add<Target>();
            },
            zone);
        return *o.Get<Target>();
    }
};

TEST_F(Springs, TheArrivalSpeedAlongTheSpringPicksTheLaunch) {
    struct Case {
        // Speed counts along the spring's own up: 10 gives the strong push, 5 the weak one and 3
        // none. At 270 degrees up is (1, 0), so an arrival of (-10, 0) is head-on; at 90 degrees
        // (0, -10) runs across the spring and gives nothing.
        BlockType type;
        float angle;
        Vec2 arrival;
        float force;  // 0: none; else along dir
        Vec2 dir;
    } cases[] = {
        {BlockType::Spring, 0, {0, -10}, 1, {0, 1}},
        {BlockType::Spring, 0, {0, -5}, -1, {0, 1}},
        {BlockType::Spring, 0, {0, -3}, 0, {}},
        // The first kind bends an upward launch by the arrival's sideways share of its speed.
        {BlockType::Spring, 0, {3, -10}, 1, {3.0f / std::sqrt(109.0f), 1}},
        {BlockType::spring1, 0, {3, -10}, 1, {0, 1}},
        {BlockType::Spring, 270, {-10, 0}, 1, {1, 0}},
        {BlockType::spring1, 90, {0, -10}, 0, {}},
        {BlockType::Spring, 180, {0, 10}, 0, {}},
    };
    for (const Case& c : cases) {
        // The fixture's constructor put 14 floor tiles first, so cutting to 14 drops just the
        // spring of the previous case.
        level.StructInfo.BlockTiles.resize(14);
        game::Spring& spring = Made(c.type, c.angle);
        Frames(1);
        Target& target = InZone(spring);
        spring.Contact(c.arrival);
        Seconds(0.5f);
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.angle << " hit by ("
                                          << c.arrival.x << ", " << c.arrival.y << ")");
        if (c.force == 0) {
            EXPECT_TRUE(target.pushes.empty());
            continue;
        }
        ASSERT_EQ(target.pushes.size(), 1u);
        // The sign of force only chooses between the two strengths; the direction comes from dir.
        // For the arrival (3, -10) the sideways part is 3 / sqrt(109), about 0.29 of maxForce,
        // while the upward part stays whole.
        const float magnitude = c.force > 0 ? spring.maxForce : spring.minForce;
        EXPECT_NEAR(target.pushes[0].x, c.dir.x * magnitude, 1e-3f);
        EXPECT_NEAR(target.pushes[0].y, c.dir.y * magnitude, 1e-3f);
        EXPECT_EQ(spring.direction, spring.GetTransform().Up())
            << "the next launch is along the spring again";
        EXPECT_TRUE(spring.forSpringCollider->Enabled()) << "armed again";
    }
}

TEST_F(Springs, TheFirstKindThrowsAtTheEndOfItsCompressionTheSecondAfterTwentyMilliseconds) {
    for (BlockType type : {BlockType::Spring, BlockType::spring1}) {
        level.StructInfo.BlockTiles.resize(14);
        game::Spring& spring = Made(type, 0);
        Frames(1);
        Target& target = InZone(spring, 2);
        spring.Contact({0, -10});
        EXPECT_FALSE(spring.forSpringCollider->Enabled());
        Frames(3);
        // Three frames are about 50 ms: past the second kind's 20 ms, but still within the first
        // kind's compression.
        EXPECT_EQ(target.pushes.size(), type == BlockType::spring1 ? 2u : 0u)
            << "an enemy is pushed per collider";
        Seconds(0.5f);
        // Still two for both kinds: one contact makes one launch.
        EXPECT_EQ(target.pushes.size(), 2u);
    }
}

TEST_F(Springs, TheRobotDroppedOnASpringIsThrownHigherThanItFell) {
    for (BlockType type : {BlockType::Spring, BlockType::spring1}) {
        level.StructInfo.BlockTiles.resize(14);
        Put(type, 5, 2);
        level.StructInfo.PlayerSpawnPoint = {5.5f, 9.0f, 0};
        Play();
        float top = 0.0f;
        bool wentDown = false;
        for (int frame = 0; frame < 240; ++frame) {
            Frames(1);
            const float y = Robot().GetTransform().Position().y;
            // Height counts only after the robot has come down near the spring; otherwise the
            // spawn height of 9 would pass for a throw.
            if (y < 4.0f) wentDown = true;
            if (wentDown) top = std::max(top, y);
        }
        EXPECT_TRUE(wentDown) << static_cast<int>(type);
        EXPECT_GT(top, 9.5f) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace blocks_test
