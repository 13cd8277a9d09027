/*
 * Checks the spike traps, which wait after a touch, rise into solid death blocks and later come
 * down ready to fire again. Black ones fall by themselves unless invincibility is held; red ones
 * stay up until an active invincibility ends. The tests touch traps by calling Contact and step
 * the clock, except the last, where the robot's own body sets the trap off.
 */
#include "game/blocks/trap_block_red.hpp"
#include "game/player/bonus_manager.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::TrapBlockBlack;

class Traps : public ReactiveLevel {
  protected:
    // Runs after the base constructor, so the traps join the floor before a test calls Play.
    Traps() {
        Put(BlockType::trapSpike, 5, 5);
        Put(BlockType::trapSpikeRed, 7, 5);
        Put(BlockType::trapSpikeRed, 9, 5);
    }
    // Looks up by cell, because a trap's blockType changes while it is raised. Red traps are
    // reached through the black type too.
    TrapBlockBlack& Black() { return *dynamic_cast<TrapBlockBlack*>(BlocksAt(5, 5).at(0)); }
    TrapBlockBlack& Red(int x = 7) { return *dynamic_cast<TrapBlockBlack*>(BlocksAt(x, 5).at(0)); }
    // A raised trap is one whose type has become deathBlock. Each call also checks that the
    // collider agrees, so every use tests both.
    static bool Raised(TrapBlockBlack& trap) {
        const bool up = trap.blockType == BlockType::deathBlock;
        EXPECT_EQ(trap.col->IsTrigger(), !up) << "solid only while raised";
        return up;
    }
};

TEST_F(Traps, ABlackTrapRisesAfterItsDelayForASecondThenFallsArmed) {
    Play();
    TrapBlockBlack& trap = Black();
    EXPECT_EQ(trap.blockType, BlockType::trapSpike);
    trap.Contact();
    struct Step {
        float at;
        bool raised;
    } timeline[] = {{0.45f, false}, {0.55f, true}, {1.45f, true}, {1.55f, false}};
    float now = 0.0f;
    for (const Step& s : timeline) {
        // Waits only the difference: 0.45, 0.1, 0.9 and 0.1 s. The checks bracket a rise at 0.5 s
        // and a fall at 1.5 s.
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Raised(trap), s.raised) << s.at;
    }
    EXPECT_EQ(trap.blockType, BlockType::trapSpike);
    EXPECT_FALSE(trap.triggered) << "armed again";
}

TEST_F(Traps, InvincibilityRaisesEveryRedTrapAndItsEndLowersAndArmsThem) {
    Play();
    Red().Contact();
    Seconds(0.5f);
    EXPECT_TRUE(Raised(Red()));
    EXPECT_FALSE(Raised(Red(9)));
    // Longer than the one second a black trap stays up.
    Seconds(2.0f);
    EXPECT_TRUE(Raised(Red())) << "a red trap stays up";

    game::BonusManager& bonus = *Robot().bonusManager;
    bonus.AddInvicibility();
    // Using the bonus raises the untouched trap at 9 as well, within the call and without a frame
    // between.
    ASSERT_TRUE(bonus.TryInvicibility());
    EXPECT_TRUE(Raised(Red()));
    EXPECT_TRUE(Raised(Red(9)));
    EXPECT_FALSE(Raised(Black())) << "black traps are left alone";
    bonus.DeactivateInvicibility();
    EXPECT_FALSE(Raised(Red()));
    EXPECT_EQ(Red().blockType, BlockType::trapSpikeRed);
    Red().Contact();
    Seconds(0.5f);
    EXPECT_TRUE(Raised(Red())) << "it fires again";
}

TEST_F(Traps, ABlackTrapRisingWhileInvincibilityIsHeldStaysUp) {
    Play();
    // The bonus is only added, not used: holding it is enough to keep the trap up past its usual
    // fall at 1.5 s.
    Robot().bonusManager->AddInvicibility();
    Black().Contact();
    Seconds(3.0f);
    EXPECT_TRUE(Raised(Black()));
    Black().Contact();
    EXPECT_TRUE(Black().triggered);
}

TEST_F(Traps, TheRobotSteppingOnATrapDiesWhenItRises) {
    level.StructInfo.BlockTiles.push_back(At(BlockType::trapSpike, 3, 2));
    Play();
    PlaceRobot({3.5f, 2.0f});
    // Standing in the trap's cell triggers it. At 0.3 s it is still lowered; at 0.8 s it is up,
    // well before it would fall.
    Seconds(0.3f);
    EXPECT_FALSE(Robot().IsDead()) << "a lowered trap is harmless";
    Seconds(0.5f);
    EXPECT_TRUE(Robot().IsDead());
}

}  // namespace
}  // namespace blocks_test
