// The X-lives run's rule book on a bare engine: the difficulty schedule, the order of the level
// ids, and the lives, pending lives, gears, skips and the ad reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/many_lives.hpp"
#include "game/online/level_cloud.hpp"

namespace modes_test {
namespace {

using game::ManyLives;
using game::OnlineLevelScreen;
using Stage = ManyLives::NextLevel::Stage;
using D = ManyLives::Difficulty;

// Checks the rules of a run directly on its manager, without menus or levels. The fixture makes a
// fresh manager for each test, and the tests then set its fields and call its methods in the order
// play would. The schedule picks a difficulty for a position in the run, and the name queue uses
// that schedule to order the catalogue's ids. The active flag, the list of used-up difficulties
// and the level lists are static, so they are shared beyond a single manager and have to be reset
// around each test. Only builds a stage that can give a single difficulty: its first entry weighs
// 100 and the other three weigh 0.
Stage Only(D d) {
    return {{{{d, 100},
              {OnlineLevelScreen::easy, 0},
              {OnlineLevelScreen::easy, 0},
              {OnlineLevelScreen::easy, 0}}}};
}

// Holds a bare engine with one manager in it. The static state is reset before the manager is
// made, so nothing from an earlier test reaches it, and again in the destructor, whose body runs
// while the engine and the manager still exist.
class ManyLivesRules : public ::testing::Test {
  protected:
    ManyLivesRules() {
        engine::log::SetQuiet(true);
        ManyLives::ResetForTests();
        game::LevelCloud::ResetForTests();
        run = &engine.CreateObject("run").Add<ManyLives>();
        // One frame is run so that the new component has been started by the engine before a test
        // touches it.
        engine.RunFrame(engine::Time::kStep);
    }
    ~ManyLivesRules() override {
        ManyLives::ResetForTests();
        game::LevelCloud::ResetForTests();
    }

    engine::Engine engine;
    ManyLives* run = nullptr;
};

TEST_F(ManyLivesRules, ScheduleTakesTheStageOfTenPositionsAndSkipsEmptyDifficulties) {
    run->next.stages = {Only(OnlineLevelScreen::easy), Only(OnlineLevelScreen::medium),
                        Only(OnlineLevelScreen::hard), Only(OnlineLevelScreen::expert),
                        Only(OnlineLevelScreen::no)};
    struct Case {
        int position;
        D expected;
    } cases[] = {{0, OnlineLevelScreen::easy},    {9, OnlineLevelScreen::easy},
                 {10, OnlineLevelScreen::medium}, {29, OnlineLevelScreen::hard},
                 {39, OnlineLevelScreen::expert}, {40, OnlineLevelScreen::no},
                 {45, OnlineLevelScreen::no},     {900, OnlineLevelScreen::no}};
    // A stage covers ten positions, so the index is the position divided by ten: 9 gives stage 0,
    // 10 gives stage 1, 29 gives stage 2. Position 900 would give 90, which is past the end, and
    // the last of the five stages is used.
    for (const Case& c : cases) EXPECT_EQ(run->next.getNextDiff(c.position), c.expected) << c.position;

    // Half easy, half medium: with easy used up every draw gives medium.
    Stage half{{{{OnlineLevelScreen::easy, 50},
                 {OnlineLevelScreen::medium, 50},
                 {OnlineLevelScreen::hard, 0},
                 {OnlineLevelScreen::expert, 0}}}};
    // The list of used-up difficulties is static and so applies to this free-standing stage too,
    // although it belongs to no manager.
    ManyLives::NextLevel::emptyDiff = {OnlineLevelScreen::easy};
    // The draw is random, so a single one proves little. If easy were still allowed at half the
    // weight, fifty draws in a row giving medium would be next to impossible.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(half.GetRandomDiff(), OnlineLevelScreen::medium);
    // Nothing left anywhere: the first entry's difficulty.
    ManyLives::NextLevel::emptyDiff = {OnlineLevelScreen::easy, OnlineLevelScreen::medium,
                                       OnlineLevelScreen::hard, OnlineLevelScreen::expert};
    EXPECT_EQ(half.GetRandomDiff(), OnlineLevelScreen::easy);
}

TEST_F(ManyLivesRules, NameQueueHoldsEveryCatalogueIdOnce) {
    const std::vector<std::string> ids = {"online_mapA (by x)", "online_mapB (by x)", "online_mapC (by x)",
                                          "online_mapD (by x)", "online_mapE (by x)"};
    game::LevelCloud::EditLists([&](game::CloudLists& lists) { lists.onlineMapNames = ids; });
    // The edit changes the latest lists; they have to be adopted before the queue is built from
    // them.
    game::LevelCloud::AdoptLatest();
    struct Case {
        const char* what;
        Stage stage;
        bool noneEmptyBeforeStart;
    } cases[] = {
        // Unrated ids: the schedule's easy is empty from the start, the rest follows shuffled.
        {"schedule finds nothing", Only(OnlineLevelScreen::easy), true},
        // The unrated queue itself: taken in turn until it runs dry.
        {"schedule takes the unrated queue", Only(OnlineLevelScreen::no), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run->next.stages.fill(c.stage);
        // Building the queue marks difficulties as used up in static state, so the marks of the
        // previous case must go or the second case would start with them.
        ManyLives::NextLevel::emptyDiff.clear();
        run->BuildNameQueue();
        std::vector<std::string> sorted = run->nameQueue;
        std::sort(sorted.begin(), sorted.end());
        // The queue may come out shuffled, so a sorted copy is compared. The ids above are already
        // in sorted order, and equality then means that no id was lost, repeated or invented.
        EXPECT_EQ(sorted, ids);
        EXPECT_FALSE(run->diffQueue.empty());
        const bool markedEasy =
            std::count(run->next.emptyDiffV.begin(), run->next.emptyDiffV.end(), OnlineLevelScreen::easy) > 0;
        // Only the schedule that asks for easy runs into an empty difficulty and marks it. The one
        // that asks for unrated ids finds them and never has to touch easy.
        EXPECT_EQ(markedEasy, c.noneEmptyBeforeStart);
    }
}

TEST_F(ManyLivesRules, PendingLivesFromGearsAndPickupsStopAtThreeALevel) {
    // Lives and gears only turn into pending lives during a run, so the flag is set by hand here,
    // as no run was started.
    ManyLives::isActive = true;
    int shownPending = -1;
    ManyLives::onAddLivesChange = [&](int n) { shownPending = n; };
    for (int i = 0; i < 10; ++i) run->AddGears();
    EXPECT_EQ(run->additionalLives, 1) << "the tenth gear";
    EXPECT_EQ(shownPending, 1);
    // The tenth gear is spent on the life, so the count starts again from 0 and does not stay at
    // 10.
    EXPECT_EQ(run->GetGears(), 0);
    run->TryAddLife();
    run->TryAddLife();
    // One life came from the gears and two from the pickups above, which makes three; this call
    // would make it four.
    run->TryAddLife();  // a fourth in one level is refused
    EXPECT_EQ(run->additionalLives, 3);
    for (int i = 0; i < 10; ++i) run->AddGears();
    EXPECT_EQ(run->additionalLives, 3) << "gears count toward the same cap";

    EXPECT_EQ(shownPending, 3);

    run->livesRemain = 5;
    // Pending lives are kept apart from the remaining ones: three are pending here, yet the text
    // shows the 5 set above out of the default total of 30.
    EXPECT_EQ(run->GetTriesText(), " Tries remain 5/30");
    run->RemoveLife();
    EXPECT_EQ(run->GetLivesPrint(), " 4 X ");
    run->livesRemain = 0;
    run->RemoveLife();
    EXPECT_EQ(run->GetLives(), 0) << "never below 0";
}

TEST_F(ManyLivesRules, SkipsRunOutUntilTheAdRewardGivesLivesAndSkipsBack) {
    ManyLives::isActive = true;
    run->livesRemain = 10;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run->CanSkip());
        ++run->skips;  // what TrySkip counts before it plays on
    }
    EXPECT_FALSE(run->CanSkip());
    // With three skips used, this call must change nothing; the unchanged 10 lives show that it
    // stopped before playing on.
    run->TrySkip();
    EXPECT_EQ(run->GetLives(), 10) << "no fourth skip";
    // The reward works on both counts at once: the lives go from 10 to 30 and skipping becomes
    // possible again.
    ASSERT_TRUE(run->TryWatchAd());
    EXPECT_EQ(run->GetLives(), 30);
    EXPECT_TRUE(run->CanSkip());
    EXPECT_FALSE(run->TryWatchAd()) << "one ad reward a run";
    EXPECT_EQ(run->GetLives(), 30);
}

TEST_F(ManyLivesRules, EntryPointsDoNothingOutsideARun) {
    run->livesRemain = 7;
    // Starts as true so that the check below proves TryFail writes false itself; starting with
    // false would pass even if the call left it alone.
    bool end = true;
    run->TryFail(end);
    EXPECT_FALSE(end);
    run->TryAddLife();
    run->TrySkip();
    run->TryWin();
    // The flag is off after the fixture's reset, so the calls above return without effect: no
    // pending life, no life lost from the 7, and no level counted as won.
    EXPECT_EQ(run->additionalLives, 0);
    EXPECT_EQ(run->GetLives(), 7);
    EXPECT_EQ(run->GetLevelsCompleted(), 0);
    // Gears still move outside a run; the next run start resets them.
    run->AddGears();
    EXPECT_EQ(run->GetGears(), 1);
}

}  // namespace
}  // namespace modes_test
