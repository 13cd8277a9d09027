// The power-up inventory: capacities, score for what cannot be stored, resets and gold.
#include "game/player/bonus_manager.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::BonusManager;

// Small caps, so that a third pickup always goes over. A jump cap of 3 leaves room for two
// pickups, since one jump is there from the start, and three hop forces allow one hop fewer.
game::PlayerParameters Caps() {
    game::PlayerParameters p;
    p.maxJumpsInRow = 3;
    p.maxDashInRow = 2;
    p.bunnyhopJumpForces = {1.0f, 2.0f, 3.0f};  // two storable hops
    return p;
}

// Every row starts from a fresh inventory of 1 jump. Three jump pickups go 1, 2, 3 and then score
// a point. Two golds fill everything and score 1 once, not once per kind, and the reset after them
// takes that point and puts the jumps back to 1.
TEST(BonusManager, PickupsBeyondTheirCapScoreInstead) {
    struct Case {
        const char* name;
        std::function<void(BonusManager&)> pickups;
        int jumps, dashes, hops, score;
    };
    const Case cases[] = {
        {"fresh", [](BonusManager&) {}, 1, 0, 0, 0},
        {"third jump scores", [](BonusManager& b) { b.AddJump(), b.AddJump(), b.AddJump(); }, 3, 0, 0, 1},
        {"third dash scores", [](BonusManager& b) { b.AddDash(), b.AddDash(), b.AddDash(); }, 1, 2, 0, 1},
        {"third hop scores", [](BonusManager& b) { b.AddBhop(), b.AddBhop(), b.AddBhop(); }, 1, 0, 2, 1},
        {"second rage scores", [](BonusManager& b) { b.AddRage(), b.AddRage(); }, 1, 0, 0, 1},
        {"gold fills everything", [](BonusManager& b) { b.AddGold(); }, 3, 2, 2, 0},
        {"gold on a full inventory scores once", [](BonusManager& b) { b.AddGold(), b.AddGold(); }, 3, 2, 2,
         1},
        {"a reset takes a point and empties",
         [](BonusManager& b) { b.AddGold(), b.AddGold(), b.SetDefault(); }, 1, 0, 0, 0},
        {"a reset at 0 stays at 0", [](BonusManager& b) { b.SetDefault(); }, 1, 0, 0, 0},
    };
    // Outlives every manager built from it below.
    const game::PlayerParameters caps = Caps();
    for (const Case& c : cases) {
        BonusManager b(caps);
        c.pickups(b);
        EXPECT_EQ(b.jumpCount, c.jumps) << c.name;
        EXPECT_EQ(b.dashCount, c.dashes) << c.name;
        EXPECT_EQ(b.bhopCount, c.hops) << c.name;
        EXPECT_EQ(b.score, c.score) << c.name;
    }
    // Gold also gives rage and the propeller, which the table does not check, but neither
    // invincibility nor anti-gravity.
    BonusManager gold(caps);
    gold.AddGold();
    EXPECT_TRUE(gold.rage && gold.propeller);
    EXPECT_FALSE(gold.invicibility || gold.antigravity != 0);
}

// The number passed in is how many the caller has already used. Jumps and dashes pass while it is
// below the stored count: with 1 jump, 0 passes and 1 does not, and after AddJump 1 passes too.
TEST(BonusManager, SpendingChecksTheCapacityOfTheFlight) {
    const game::PlayerParameters caps = Caps();
    BonusManager b(caps);
    EXPECT_TRUE(b.TryJump(0));  // the ground jump is free
    EXPECT_FALSE(b.TryJump(1));
    b.AddJump();
    EXPECT_TRUE(b.TryJump(1));
    EXPECT_FALSE(b.TryDash(0));
    b.AddDash();
    EXPECT_TRUE(b.TryDash(0));
    EXPECT_FALSE(b.TryDash(1));
    EXPECT_FALSE(b.TryBhop(0));  // no hop stored: the chain cannot start
    b.AddBhop();
    EXPECT_TRUE(b.TryBhop(0));
    // Hops are more generous than jumps: one stored hop lets both 0 and 1 through and stops at 2.
    // CanUpBhop(1) is false because the chain cannot climb past the stored count.
    EXPECT_TRUE(b.TryBhop(1));  // the chain goes on at its top step
    EXPECT_FALSE(b.TryBhop(2));
    EXPECT_FALSE(b.CanUpBhop(1));
    b.AddAntigrav();
    // Anti-gravity lifts the limit: five jumps used still pass with only two stored.
    EXPECT_TRUE(b.TryJump(5));
    EXPECT_TRUE(b.TryPropeller() == false);
    b.AddPropeller();
    EXPECT_TRUE(b.TryPropeller());
    EXPECT_TRUE(b.propeller);  // it stays stored
}

}  // namespace
