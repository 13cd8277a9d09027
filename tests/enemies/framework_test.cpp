// What all enemies share: boosters, the red shield, colour switches, gear clones, force zones and
// the single death.
#include "content/blocks/block_catalogue.hpp"
#include "enemy_level.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/shooter_enemy.hpp"
#include "game/enemies/walker_enemy.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace enemies_test {
namespace {

using game::Bonuses;
using game::EnemyBoosters;

// A bare EnemyBoosters with hand-set maxima, so the counts and events checked here depend on no
// enemy template.
TEST(EnemyBoosters, CountUpToTheirMaximaAndRaiseTheirEventOnlyOnAChange) {
    EnemyBoosters b;
    b._maxYellow = 1;
    b._maxGreen = 2;
    int events = 0;
    b.OnBoosterChange = [&] { ++events; };
    b.Inc(Bonuses::Yellow);
    b.Inc(Bonuses::Yellow);  // past the maximum: nothing
    b.Inc(Bonuses::Blue);    // not an enemy colour: nothing
    EXPECT_EQ(b.Get(Bonuses::Yellow), 1);
    EXPECT_FALSE(b.Is(Bonuses::Blue));
    EXPECT_EQ(events, 1);
    b.Max();
    // Max() fills each enemy colour to its own maximum, so green jumps from 0 to 2 in one call.
    EXPECT_EQ(b.Get(Bonuses::Green), 2);
    b.Default();
    EXPECT_FALSE(b.Is(Bonuses::Yellow) || b.Is(Bonuses::Green));
    // Three in all: the first yellow, one for Max() although green rises by two, and one for
    // Default() although it clears both colours.
    EXPECT_EQ(events, 3);
}

TEST(EnemyBoosters, AnEnemyTemplatesGreenMaximumPicksABunnyHopForce) {
    for (BlockType type : {BlockType::redWalker, BlockType::redJumper, BlockType::blackFlyer}) {
        // A new engine for each type, so an enemy made in one round is gone before the next
        // begins.
        engine::Engine world;
        // Raised by hand because the enemy is instantiated straight from its template and no level
        // is built here.
        game::LevelBuilder::buildedLevel = true;
        auto& enemy = *game::InstantiateBlock(*content::TemplateOf(type), {}).Get<Enemy>();
        // Strictly below the size, because green counts start at 0: a maximum of 2 needs three
        // forces.
        EXPECT_LT(static_cast<size_t>(enemy.boosters._maxGreen), enemy.parameters->bunnyhopJumpForces.size());
        enemy.boosters.Max();
        enemy.Jump();  // the fullest green booster still has its force
        EXPECT_GT(enemy.jumpForce, 0.0f);
    }
}

class Framework : public EnemyLevel {
  protected:
    // The floor lies at height 10, cells 5 to 15, so whatever the tests put at height 11 in that
    // span stands on it.
    Framework() { Row(5, 15, 10); }
};

TEST_F(Framework, ARedBoosterShieldsFromOrdinaryKillsOnly) {
    // All four pairs of red booster and dash. The one survivor is the shielded walker hit by an
    // ordinary kill; a dash goes through the shield.
    struct Case {
        bool red, dash, dies;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
    // The address difference is the case's index, so the walkers stand apart at x = 6, 8, 10 and
    // 12.
    for (const Case& c : cases) Put(BlockType::redWalker, 6 + 2 * static_cast<int>(&c - cases), 11);
    Play();
    std::vector<Enemy*> walkers = Of(BlockType::redWalker);
    ASSERT_EQ(walkers.size(), 4u);
    // Handles are taken before the kills: a raw pointer to a destroyed walker would dangle, while
    // its handle turns false.
    std::vector<engine::Handle<Enemy>> handles(walkers.begin(), walkers.end());
    for (size_t i = 0; i < 4; ++i) {
        if (cases[i].red) walkers[i]->boosters.Inc(Bonuses::Red);
        walkers[i]->TryDie(cases[i].dash);
    }
    // A killed enemy is gone by the next frame, so the verdict is read only after one has run.
    Frames(1);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(!handles[i], cases[i].dies) << "case " << i;
}

TEST_F(Framework, TwoSwitchesRestoreTheRedFormAndMoveTheCountsBetweenTheColours) {
    Put(BlockType::redShooter, 8, 11);
    // Makes red shooters a goal, so NeedToWin has a count that the switches can move from 1 to 0
    // and back.
    level.StructInfo.WinCondition = {BlockType::redShooter};
    Play();
    auto& shooter = The<game::ShooterEnemy>(BlockType::redShooter);
    // Reads the shared count afresh at each call, since Switch() changes it between the checks.
    auto count = [](BlockType t) { return game::BlockBehaviour::blockCount[t]; };
    shooter.Switch();
    EXPECT_EQ(shooter.blockType, BlockType::blackShooter);
    EXPECT_EQ(count(BlockType::redShooter), 0);
    EXPECT_EQ(count(BlockType::blackShooter), 1);
    EXPECT_EQ(game::PlaymodeManager::NeedToWin[BlockType::redShooter], 0);
    // The black form must still have a ball to fire, so a switch may not leave the template null.
    EXPECT_NE(shooter._ballTemplate, nullptr);
    shooter.Switch();
    EXPECT_EQ(shooter.blockType, BlockType::redShooter);
    EXPECT_EQ(count(BlockType::redShooter), 1);
    EXPECT_EQ(count(BlockType::blackShooter), 0);
    EXPECT_EQ(game::PlaymodeManager::NeedToWin[BlockType::redShooter], 1);
}

TEST_F(Framework, TwoGearPickupsInOneFrameMakeOneClone) {
    // All three share one cell, so the walker meets both pickups at the same time.
    Put(BlockType::redWalker, 10, 11);
    Put(BlockType::jumpBonus, 10, 11);
    Put(BlockType::propellerBonus, 10, 11);
    Play();
    Frames(3);
    EXPECT_TRUE(Of(BlockType::redWalker).empty());
    // The sum is checked because either pickup may win; what matters is that one clone comes of
    // it, not two.
    EXPECT_EQ(Of(BlockType::redJumper).size() + Of(BlockType::redFlyer).size(), 1u);
    // The shared list must agree: the walker has left it and one clone has joined.
    EXPECT_EQ(Enemy::enemies.size(), 1u);
}

TEST_F(Framework, NestedForceZonesPushByOneUnitAndLeaveNothingBehind) {
    Put(BlockType::redWalker, 8, 11);
    Play();
    auto& walker = The<game::WalkerEnemy>(BlockType::redWalker);
    // Created at (20, 20), far from the walker, so the calls below are the only contacts it has
    // with the zone.
    engine::Object& zone = game::InstantiateBlock(*content::TemplateOf(BlockType::forceRight), {20, 20});
    engine::Collider& area = *zone.Get<engine::Collider>();
    // Entering the same area twice plays the part of two nested zones: each entry adds (1, 0),
    // giving (2, 0).
    walker.OnTriggerEnter(area);
    walker.OnTriggerEnter(area);
    EXPECT_EQ(walker.forceBlocks, (Vec2{2, 0}));
    // As many exits as entries must bring the sum back to exactly zero, or the walker would go on
    // being pushed outside the zones.
    walker.OnTriggerExit(area);
    walker.OnTriggerExit(area);
    EXPECT_EQ(walker.forceBlocks, (Vec2{0, 0}));
}

TEST_F(Framework, AShooterDiesOnceWhateverKillsIt) {
    Put(BlockType::redShooter, 7, 11);
    Put(BlockType::blackShooter, 12, 11);
    Play();
    auto& red = The<game::ShooterEnemy>(BlockType::redShooter);
    auto& black = The<game::ShooterEnemy>(BlockType::blackShooter);
    // Replaces each shooter's death effect with one that only tags its object, so deaths can be
    // counted by tag.
    for (Enemy* e : {static_cast<Enemy*>(&red), static_cast<Enemy*>(&black)})
        e->deadParticles = [](engine::Object& o) { o.tag = "Burst"; };
    red.TryDie(true);     // a dash kill
    black.TryDie(false);  // an ordinary kill
    Frames(1);
    // Counts flung parts by the name of the object that carries the sprite. A shooter that died
    // twice would push this total, or the number of bursts, above 2.
    int parts = 0;
    for (engine::SpriteRenderer* r : world.FindComponents<engine::SpriteRenderer>())
        parts += r->GetObject().name == "EnemyPart" ? 1 : 0;
    EXPECT_TRUE(Enemy::enemies.empty());
    EXPECT_EQ(world.FindWithTag("Burst").size(), 2u) << "one death each";
    EXPECT_EQ(parts, 2) << "each shooter flings its one part once";
}

}  // namespace
}  // namespace enemies_test
