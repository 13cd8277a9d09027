// The contact rules on real physics: deadly blocks, glass, zones, pickups and anti-gravity.
#include "engine/graphics/sprite_renderer.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/teleporting_state.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

/// A block that counts what the robot does to it.
struct CountingBlock : game::BlockBehaviour {
    using BlockBehaviour::Contact;
    int contacts = 0;
    // Counts and does nothing else, so the block stays in place and whatever happens to the robot
    // comes from the robot's own rules.
    void Contact() override { ++contacts; }
};

// Adds blocks that record contacts to the robot's world, so a test can check both what became of
// the robot and whether the block was told.
class Contacts : public RobotWorld {
  protected:
    // Fills the cell whose lower left corner is (x, y): (0, -1) is centred on (0.5, -0.5) and its
    // top lies at height 0. A trigger goes on the default layer and lets the robot through, while
    // a solid block goes on the ground layer and carries it.
    CountingBlock& Counting(int x, int y, BlockType type, bool trigger = false) {
        engine::Object& o = engine.Instantiate(
            [=](engine::Object& b) {
                b.layer = trigger ? content::kDefaultLayer : content::kGroundLayerIndex;
                b.Add<engine::BoxCollider>(Vec2{1, 1}).SetTrigger(trigger);
                b.Add<CountingBlock>().blockType = type;
            },
            {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        return *o.Get<CountingBlock>();
    }
};

// The robot drops one unit onto the block. The contact is expected in both rounds, so
// invincibility prevents the death and not the touch.
TEST_F(Contacts, DeadlyBlocksKillUnlessInvincible) {
    for (BlockType type : {BlockType::deathBlock, BlockType::redSpike}) {
        for (bool invincible : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + (invincible ? " invincible" : ""));
            CountingBlock& floor = Counting(0, -1, type);
            Robot({0.5f, 1.0f});
            robot->isInvicible = invincible;
            Seconds(1.0f);
            EXPECT_EQ(robot->IsDead(), !invincible);
            EXPECT_GE(floor.contacts, 1);
            ClearWorld();
        }
    }
}

TEST_F(Contacts, ADeadRobotFlingsItsPiecesTakesNoGesturesAndReportsTheLossEveryFrame) {
    Floor(-5, 5);
    Robot({0, 0});
    int losses = 0;
    // Counts only results that are not wins. The handler refers to the local counter, which is why
    // the event is cleared at the end of the test.
    game::PlaymodeManager::_GameOver.Subscribe(robot->GetObject(),
                                               [&losses](bool win) { losses += win ? 0 : 1; });
    robot->Die();
    ASSERT_TRUE(robot->IsDead());
    for (auto& piece : robot->fakeBodyParts) {
        ASSERT_TRUE(piece.Get());
        EXPECT_NE(piece->GetObject().Get<engine::Rigidbody>(), nullptr);
    }
    Tap({0, -1});
    EXPECT_TRUE(In<game::StandingState>());  // no state after death
    // No loss is reported at 0.4 seconds after the tap, but one is by 0.6, so the robot's pieces
    // have time to fly first.
    Seconds(0.4f);
    EXPECT_EQ(losses, 0);
    Seconds(0.2f);
    EXPECT_GE(losses, 1);  // nothing draws here, so no piece is seen on screen
    int before = losses;
    Frames(3);
    // Exactly one report per frame, so whoever listens to the event must cope with hearing the
    // same loss again.
    EXPECT_EQ(losses, before + 3);
    game::PlaymodeManager::_GameOver.Clear();
}

// Each glass answers to one power: plain glass to a dash, green to a bunny hop, purple to rage.
// The row with both dash and hop shows that other powers do not add up to the right one.
TEST_F(Contacts, GlassBreaksOnlyUnderItsPowerUp) {
    struct Case {
        BlockType glass;
        bool dash, bhop, rage;
        bool breaks;
    };
    const Case cases[] = {
        {BlockType::glassBlock, false, false, false, false},
        {BlockType::glassBlock, true, false, false, true},
        {BlockType::greenGlass, false, false, true, false},
        {BlockType::greenGlass, false, true, false, true},
        {BlockType::purpleGlass, true, true, false, false},
        {BlockType::purpleGlass, false, false, true, true},
    };
    Floor(-5, 5);
    Robot({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.glass));
        // Well away from the robot at the origin. TryGlassBreak is called directly and no frame
        // runs in between, so physics has no part in the answer.
        CountingBlock& glass = Counting(3, 3, c.glass);
        if (c.dash) {
            // Dashing is a state and not a flag, so it has to be entered. The robot is shared by
            // all rows, and without the return to standing the dash of the second row would carry
            // over into the next.
            robot->SetNewState<game::DashRushState>(Vec2{1, 0}, false, false);
        } else {
            robot->SetNewState<game::StandingState>();
        }
        robot->isBhop = c.bhop;
        robot->isRage = c.rage;
        EXPECT_EQ(robot->TryGlassBreak(glass), c.breaks);
        // Breaking tells the block exactly once, and a refusal does not tell it at all.
        EXPECT_EQ(glass.contacts, c.breaks ? 1 : 0);
        engine.Destroy(glass.GetObject());
    }
}

// The robot comes to rest on top of the glass at height 0, yet the count stays 0: being stood on
// is not reported to glass that holds.
TEST_F(Contacts, UnbrokenGlassIsSolidAndHearsNothing) {
    CountingBlock& glass = Counting(0, -1, BlockType::glassBlock);
    Robot({0.5f, 2.0f});
    Seconds(1.5f);
    EXPECT_TRUE(In<game::StandingState>());
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
    EXPECT_EQ(glass.contacts, 0);
}

// Two zones to the right sum to 2 but push as 1, and right with left sums to 0. The zones of a row
// lie in the same cell, so the robot touches them together.
TEST_F(Contacts, ZonesPushByTheSignOfTheirSum) {
    struct Case {
        const char* name;
        std::vector<BlockType> zones;
        Vec2 sign;
    };
    const Case cases[] = {
        {"one right", {BlockType::forceRight}, {1, 0}},
        {"two right push as one", {BlockType::forceRight, BlockType::forceRight}, {1, 0}},
        {"right and left cancel", {BlockType::forceRight, BlockType::forceLeft}, {0, 0}},
        {"up", {BlockType::forceUp}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor(-10, 10);
        for (BlockType zone : c.zones) Counting(0, 0, zone, true);
        Robot({0.5f, 0.0f});
        Frames(2);
        EXPECT_EQ(robot->GetForceBlock(), c.sign);
        // Leaving must take back every zone's share, or the robot would go on being pushed. The
        // new place is still above the floor, so only the zones change.
        robot->GetTransform().SetPosition({-6.0f, 0.0f});  // out of the zones
        Frames(3);
        EXPECT_EQ(robot->GetForceBlock(), Vec2{});
        ClearWorld();
    }
}

TEST_F(Contacts, APickupBeyondTheCapScoresAndGivesASpentJumpBack) {
    Robot({0.5f, 6.0f});
    // Starts at 1 because the inventory already holds one jump, so the loop fills it exactly to
    // the cap.
    for (int i = 1; i < params.maxJumpsInRow; ++i) EXPECT_TRUE(robot->bonusManager->AddJump());
    // Pretends that two jumps are spent, so the pickup has one to give back: 2 becomes 1.
    robot->_jumpsCount = 2;
    Counting(0, 3, BlockType::jumpBonus, true);
    Seconds(1.0f);
    EXPECT_EQ(robot->bonusManager->jumpCount, params.maxJumpsInRow);
    // The block stays where it is, since its Contact only counts, yet falling through it scores
    // one point and not one per frame.
    EXPECT_EQ(robot->bonusManager->score, 1);
    EXPECT_EQ(robot->_jumpsCount, 1);
}

TEST_F(Contacts, ATeleportSendsTheRobotOnWithTheSpeedItCameIn) {
    Floor(4, 10);
    CountingBlock& entry = Counting(0, 3, BlockType::teleport, true);
    CountingBlock& exit = Counting(6, 3, BlockType::teleport, true);
    // Linked both ways, so the exit could send the robot back. The final position over x = 6.5
    // shows that it does not.
    entry.connectedBlock = exit;
    exit.connectedBlock = entry;
    Robot({0.5f, 6.0f});
    Vec2 before;
    for (int i = 0; i < 120 && !In<game::TeleportingState>(); ++i) {
        // Read before each step, so when the loop ends it holds the last speed before the teleport
        // took over.
        before = Velocity();
        Frames(1);
    }
    ASSERT_TRUE(In<game::TeleportingState>());
    // The robot is already in the exit's column, 6 + 0.5, when the state begins. The state only
    // delays its going on.
    EXPECT_NEAR(Feet().x, 6.5f, 1e-3f);
    for (int i = 0; i < 60 && In<game::TeleportingState>(); ++i) Frames(1);
    EXPECT_TRUE(In<game::AiringState>());
    EXPECT_NEAR(Velocity().y, before.y, 0.5f);
    Seconds(1.5f);
    EXPECT_TRUE(In<game::StandingState>());
    EXPECT_NEAR(Feet().x, 6.5f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
}

TEST_F(Contacts, ASpringPushesTheRobotAndGivesItAFlipButNotWhileDashing) {
    for (bool dashing : {false, true}) {
        SCOPED_TRACE(dashing);
        Robot({0, 9});
        if (dashing) robot->SetNewState<game::DashRushState>(Vec2{4, 0}, false, false);
        // Cleared first, so that a true value afterwards can only come from the spring.
        robot->CanFlip = false;
        Frames(1);
        // Taken after one frame in the state under test. The gain of the next frame is compared
        // with 6 and not 8, which leaves room for gravity within that frame.
        Vec2 before = Velocity();
        robot->Spring({0, 8});
        Frames(1);
        EXPECT_EQ(robot->CanFlip, !dashing);
        EXPECT_EQ(Velocity().y - before.y > 6.0f, !dashing);
        ClearWorld();
    }
}

TEST_F(Contacts, TouchingAnythingButIceEndsAntiGravity) {
    for (BlockType ground : {BlockType::defaultBlock, BlockType::iceBlock}) {
        SCOPED_TRACE(static_cast<int>(ground));
        Counting(0, -1, ground);
        Robot({0.5f, 1.5f});
        robot->bonusManager->AddAntigrav();
        // Given a downward speed so that it reaches the ground without relying on gravity: 1.5
        // units at 3 per second take half of the second waited.
        robot->Rb().SetVelocity({0.0f, -3.0f});
        Seconds(1.0f);
        EXPECT_EQ(robot->HaveAntigrav(), ground == BlockType::iceBlock);
        ClearWorld();
    }
}

}  // namespace
}  // namespace player_test
