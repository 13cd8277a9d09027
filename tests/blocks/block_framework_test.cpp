/*
 * Checks the rules BlockBehaviour applies to blocks of any kind: classification, counting and
 * one-time set-up, replacement, teleport partners and explosions. The predicates are static and
 * need no world, while the other tests make blocks by hand in BlockWorld and step time themselves.
 * Counts live in the static blockCount, which the fixture clears before each test. Removal shows
 * once a frame has run, so counts and handles are read after one.
 */
#include <set>
#include <vector>

#include "block_fixture.hpp"

namespace blocks_test {
namespace {

using game::BlockBehaviour;
using game::BlockType;

// ---- classification

TEST(BlockPredicates, EachPredicateHoldsForExactlyItsKinds) {
    // Both ends are included: range(8, 12) gives 8, 9, 10, 11 and 12.
    auto range = [](int first, int last) {
        std::set<int> s;
        for (int v = first; v <= last; ++v) s.insert(v);
        return s;
    };
    auto with = [](std::set<int> s, std::initializer_list<int> more) {
        s.insert(more);
        return s;
    };
    const std::set<int> hard = with(range(1, 22), {34, 35, 47, 49, 50, 53, 58, 61, 62, 64, 65,  66,  67, 69,
                                                   71, 72, 73, 76, 79, 80, 81, 82, 91, 99, 100, 101, 102});
    // The laser set is the hard set with five kinds taken out and two added. Kind 50 is therefore
    // hard but not hard to lasers, and kind 94 is the other way round.
    std::set<int> hardLaser = hard;
    for (int v : {50, 61, 65, 72, 80}) hardLaser.erase(v);
    hardLaser.insert({94, 95});
    struct Case {
        const char* name;
        bool (*predicate)(BlockType);
        std::set<int> kinds;
    } cases[] = {
        {"glass", BlockBehaviour::IsGlass, {7, 47, 58}},
        {"moving", BlockBehaviour::IsMoving, {69, 70, 82, 83}},
        {"slope", BlockBehaviour::IsSlope, {3, 4, 5, 6, 9, 10, 11, 12}},
        {"ice", BlockBehaviour::IsIce, range(8, 12)},
        {"platform", BlockBehaviour::IsPlatform, range(17, 20)},
        {"horizontal platform", BlockBehaviour::IsPlatformHorizontal, {17, 19}},
        {"hard", BlockBehaviour::IsBlockHard, hard},
        {"hard to lasers", BlockBehaviour::IsBlockHardLaser, hardLaser},
    };
    // Every kind is tried against every predicate, so a kind missing from a set must give false: 8
    // is not in the glass set, so IsGlass(8) has to fail. Changing the number of a listed kind
    // breaks these tables too.
    for (const Case& c : cases) {
        for (int v = 0; v < game::kBlockTypeCount; ++v) {
            EXPECT_EQ(c.predicate(static_cast<BlockType>(v)), c.kinds.count(v) == 1) << c.name << " of " << v;
        }
    }
}

// A move is stopped when its component towards the solid side is not zero, whatever the other
// component is: {1, -1} is stopped by a top platform because y is negative. A zero move passes,
// and so does any move against a kind that is not a platform.
TEST(BlockPredicates, OneWayPlatformsStopOnlyMovesIntoTheirSolidSide) {
    struct Case {
        BlockType type;
        engine::Vec2 dir;
        bool passes;
    } cases[] = {
        {BlockType::platformTopBlock, {0, -1}, false},   {BlockType::platformTopBlock, {1, -1}, false},
        {BlockType::platformTopBlock, {1, 0}, true},     {BlockType::platformTopBlock, {0, 1}, true},
        {BlockType::platformRightBlock, {-1, 0}, false}, {BlockType::platformRightBlock, {1, 0}, true},
        {BlockType::platformBottomBlock, {1, 1}, false}, {BlockType::platformBottomBlock, {0, -1}, true},
        {BlockType::platformLeftBlock, {1, 1}, false},   {BlockType::platformLeftBlock, {0, 0}, true},
        {BlockType::defaultBlock, {0, -1}, true},        {BlockType::defaultBlock, {-1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlockBehaviour::CheckPlatformDir(c.type, c.dir), c.passes)
            << static_cast<int>(c.type) << " (" << c.dir.x << ", " << c.dir.y << ")";
    }
}

// ---- life cycle

TEST_F(BlockWorld, BlocksOfTheBuildInitialiseOnceAndLaterOnesNeverButAllAreCounted) {
    // The fixture starts with the level marked as built. Clearing the flag makes these blocks wait
    // for the completion event instead of being finished at once.
    game::LevelBuilder::buildedLevel = false;
    const auto& plain = Template(BlockType::defaultBlock);
    std::vector<CountingBlock*> built = {&Make(plain), &Make(plain), &Make(plain)};
    for (CountingBlock* b : built) EXPECT_EQ(b->initialised, 0);

    game::LevelBuilder::OnLevelBuildComplete();
    game::LevelBuilder::OnLevelBuildComplete();  // raised again: nobody is left subscribed
    for (CountingBlock* b : built) EXPECT_EQ(b->initialised, 1);

    // Made after the event, this block is not initialised even when the event is raised again, but
    // it still counts: 3 + 1 = 4.
    CountingBlock& later = Make(plain);
    game::LevelBuilder::OnLevelBuildComplete();
    EXPECT_EQ(later.initialised, 0);
    EXPECT_EQ(BlockBehaviour::blockCount[BlockType::defaultBlock], 4);

    world.Destroy(built[0]->GetObject());
    Frames();
    EXPECT_EQ(BlockBehaviour::blockCount[BlockType::defaultBlock], 3);
    for (CountingBlock* b : {built[1], built[2], &later}) world.Destroy(b->GetObject());
    Frames();
    // The entry must stay, at zero. This check comes first because operator[] would add a missing
    // entry with the value 0 and hide its loss.
    ASSERT_EQ(BlockBehaviour::blockCount.count(BlockType::defaultBlock), 1u);
    EXPECT_EQ(BlockBehaviour::blockCount[BlockType::defaultBlock], 0);
}

TEST_F(BlockWorld, ABlockIsUncountedUnderTheKindItHasWhenItGoes) {
    CountingBlock& trap = Make(BlockType::trapSpike);
    // Changing the kind does not move the block's count, so trapSpike still stands at 1 after the
    // block is gone.
    trap.ChangeBlockType(BlockType::trapSpikeRed);
    BlockBehaviour::blockCount.erase(BlockType::trapSpikeRed);  // no entry: left untouched
    world.Destroy(trap.GetObject());
    Frames();
    EXPECT_EQ(BlockBehaviour::blockCount[BlockType::trapSpike], 1);
    EXPECT_EQ(BlockBehaviour::blockCount.count(BlockType::trapSpikeRed), 0u);
}

// ---- replacement

TEST_F(BlockWorld, ChangeTakesTheReplacementOfTheIndexAndTheLengthWrapsToTheFirst) {
    // The fixture keeps templates in a deque, so these references and the pointers in
    // replacingBlocks stay valid while Make adds more templates in the loop.
    const auto& first = Template(BlockType::orangeEmpty, "first");
    const auto& second = Template(BlockType::orangeDefault, "second");
    const auto& none = Template(BlockType::none, "None");
    // With n replacements, an index from 0 to n - 1 takes that entry and n takes the first. With
    // two entries, 2 gives "first"; with one entry, 2 gives nothing. A negative index, an empty
    // list, a null entry or a template of kind none also changes nothing.
    struct Case {
        std::vector<const game::BlockTemplate*> replacements;
        int index;
        const char* made;  // nullptr: nothing changes
    } cases[] = {
        {{&first}, 0, "first"},
        {{&first}, 1, "first"},
        {{&first, &second}, 1, "second"},
        {{&first, &second}, 2, "first"},
        {{&first}, 2, nullptr},
        {{&first}, -1, nullptr},
        {{}, 0, nullptr},
        {{&none}, 0, nullptr},
        {{nullptr, &second}, 0, nullptr},
    };
    for (const Case& c : cases) {
        CountingBlock& block = Make(BlockType::orangeDefault, {3.5f, 2.5f});
        // Turned on purpose: without this the angle check at the end would pass even if the
        // replacement copied the old block's angle.
        block.GetTransform().SetAngle(90.0f);
        block.replacingBlocks = c.replacements;
        game::BlockList made, gone;
        block.Change(c.index, made, gone);
        if (!c.made) {
            EXPECT_TRUE(made.empty() && gone.empty()) << c.index;
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(gone.size(), 1u);
        EXPECT_EQ(gone[0].Get(), &block);
        EXPECT_EQ(made[0]->GetObject().name, c.made);
        EXPECT_EQ(made[0]->GetTransform().Position(), (engine::Vec2{3.5f, 2.5f}));
        EXPECT_EQ(made[0]->GetTransform().Angle(), 0.0f);  // not turned like the block it replaces
    }
}

// ---- partners

TEST_F(BlockWorld, ATeleportFindsItsPartnerAndRestsThePartnersColliderForASecond) {
    CountingBlock& entry = Make(BlockType::teleport, {1.5f, 1.5f});
    CountingBlock& exit = Make(BlockType::teleport, {8.5f, 4.5f});
    entry.connectedBlock = &exit;
    exit.connectedBlock = &entry;

    game::Vector3 to;
    // Contact writes the partner's position into its argument and switches the partner's collider
    // off, so that arriving there does not start a trip back.
    entry.Contact(to);
    EXPECT_EQ(to, (game::Vector3{8.5f, 4.5f, 0.0f}));
    auto* collider = exit.GetObject().Get<engine::Collider>();
    EXPECT_FALSE(collider->Enabled());
    // The two waits bracket the one-second rest: 54 frames are still inside it, and 12 more make
    // 66, past the 60th.
    Seconds(0.9f);
    EXPECT_FALSE(collider->Enabled());
    Seconds(0.2f);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(BlockWorld, WithoutALivePartnerTheLookupReportsNoPartner) {
    CountingBlock& lonely = Make(BlockType::teleport);
    CountingBlock& marker = Make(Template(BlockType::none, "None"));
    CountingBlock& gone = Make(BlockType::teleport);
    CountingBlock& named = Make(BlockType::teleport);
    named.connectedBlock = &marker;
    CountingBlock& orphan = Make(BlockType::teleport);
    // The three blocks have no partner, a partner of kind none, and a partner destroyed before the
    // lookup.
    orphan.connectedBlock = &gone;
    world.Destroy(gone.GetObject());
    Frames();
    for (CountingBlock* block : {&lonely, &named, &orphan}) {
        // Starts from a value that is neither a position in use nor the answer, so -1 in each part
        // proves that Contact wrote it.
        game::Vector3 to{7, 7, 7};
        block->Contact(to);
        EXPECT_EQ(to, (game::Vector3{-1, -1, -1}));
    }
}

// ---- explosion

TEST_F(BlockWorld, PartnersExplodeTogetherOnceEach) {
    CountingBlock& a = Make(BlockType::teleport);
    CountingBlock& b = Make(BlockType::teleport);
    a.canExplode = b.canExplode = true;
    a.connectedBlock = &b;
    b.connectedBlock = &a;
    // The references a and b dangle once the frame below has removed the blocks, so survival is
    // read through handles.
    engine::Handle<BlockBehaviour> ha(a), hb(b);
    a.Explode();
    // Both flags are already down before any frame runs, so the links in both directions cannot
    // set either block off twice.
    EXPECT_FALSE(a.canExplode);
    EXPECT_FALSE(b.canExplode);
    a.Explode();  // again: nothing
    Frames();
    EXPECT_FALSE(ha.Alive());
    EXPECT_FALSE(hb.Alive());
    EXPECT_EQ(BlockBehaviour::blockCount[BlockType::teleport], 0);
}

TEST_F(BlockWorld, ABlockThatCannotExplodeStaysAndADelayedOneWaits) {
    CountingBlock& steel = Make(BlockType::steelBlock);
    steel.Explode();
    CountingBlock& soft = Make(BlockType::defaultBlock);
    soft.canExplode = true;
    soft.ExplodeWithDelay(0.5f);
    engine::Handle<BlockBehaviour> hs(steel), hd(soft);
    // 24 frames fall short of the half-second delay, and 12 more make 36, past its 30.
    Seconds(0.4f);
    EXPECT_TRUE(hd.Alive());
    Seconds(0.2f);
    EXPECT_FALSE(hd.Alive());
    EXPECT_TRUE(hs.Alive());
}

}  // namespace
}  // namespace blocks_test
