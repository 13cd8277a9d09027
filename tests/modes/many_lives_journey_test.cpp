// An X-lives run as a player plays it, over the starter world: started from the menu, lost,
// retried, won by touch, left, and ended with its end screen and its coins in the menu.
#include <gtest/gtest.h>

#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/exp_tables.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/disco.hpp"
#include "game/modes/many_lives.hpp"
#include "game/modes/many_lives_win_screen.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "play_by_touch.hpp"
#include "support/game_launch.hpp"

namespace modes_test {
namespace {

using game::ManyLives;
using Money = game::BackendController::PlayerInfo;

// Plays whole runs through the real screens and checks the run's manager, the visible objects and
// the player's coins after each stage. StartRun brings a test from the menu into the first level;
// LoseByTime and WinLevel then finish a level, and the tests press their way on to a retry, a
// skip, an exit or the next level. The manager is reached through a static instance that survives
// scene changes, so its lives, skips and ad count can still be read back in the menu after a run
// has ended. The last test uses the same start to check the experience bar shown after a win.
ManyLives& TheRun() {
    return *ManyLives::_instance.Get();
}

// Tells whether an object can be found by name. The tests count on a hidden object not being
// found: the busy indicator exists after the menu loads, yet must read as false here.
bool Active(support::Harness&, const char* name) {
    return engine::World().Find(name) != nullptr;
}

/// From the menu into the run's first level, past its intro.
void StartRun(support::Harness& game, int lives) {
    // ASSERT_* leaves the function it stands in with a plain return, so a helper that uses it has
    // to return void.
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_NE(ManyLives::_instance.Get(), nullptr);
    // Set before the button is pressed, because the run takes its starting lives from this total:
    // with 2 here, GetLives() is 2 in the first level.
    TheRun().livesTotal = lives;
    EXPECT_FALSE(Active(game, "LoadingEffect")) << "the busy indicator hides itself when it is made";
    ASSERT_TRUE(game.Press("X Lives"));
    ASSERT_TRUE(game.WaitForScene("Playmode", 600));
    // The scene can be there before the intro is, so the intro gets its own wait before Start is
    // pressed.
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunIntro"); }, 60, "the run's intro"));
    game.Screenshot("intro");
    ASSERT_TRUE(game.Press("Start"));
    game.Frames(30);
}

/// Loses the level by touching nothing until its time runs out (the two-level test world has no pit
/// and no spike), and waits for the fail screen. The frames of the wait are not drawn.
void LoseByTime(support::Harness& game) {
    ASSERT_NE(game::PlaymodeManager::GetPlayer(), nullptr);
    const float limit = game::LevelBuilder::_LevelForBuild.StructInfo.TimeLimit;
    // The level is lost by waiting, so it needs a time limit above zero for the fail screen to be
    // reached this way.
    ASSERT_GT(limit, 0.0f);
    game.App().GetRenderer().SetDrawing(false);
    // The wait is counted in frames, 60 to the second, with ten seconds to spare: a limit of 20
    // seconds gives (20 + 10) * 60 = 1800 frames.
    const bool failed = game.WaitUntil([&] { return Active(game, "Fail"); },
                                       static_cast<int>((limit + 10.0f) * 60.0f), "the fail screen");
    // Drawing is switched back on before the result is asserted. A failed assert returns at once,
    // and the other order would leave the renderer not drawing.
    game.App().GetRenderer().SetDrawing(true);
    ASSERT_TRUE(failed);
    game.Frames(5);
}

/// A rewarded skip shows its card when an ad network is up: it is watched to the end and closed.
void WatchAdIfShown(support::Harness& game) {
    // The card needs a few frames to appear; looking for it at once could take a card that is
    // still coming for no card at all.
    game.Frames(10);
    if (!Active(game, "CloseAd")) return;
    // The ad has to run for a while before its close button is pressed, so the helper waits 5.5
    // seconds first.
    game.Seconds(5.5);
    ASSERT_TRUE(game.Press("CloseAd"));
}

TEST(ManyLivesJourney, TheBusyIndicatorShowsUntilTheFirstLevelIsThere) {
    // Every answer of the services comes a while later, as over a slow network.
    support::Harness game(support::Game({.faults = {.delay = std::chrono::milliseconds(400)}}));
    ASSERT_TRUE(support::ReachMenu(game));
    EXPECT_FALSE(Active(game, "LoadingEffect")) << "it hides itself when it is made";
    ASSERT_TRUE(game.Press("X Lives"));
    // Checked straight after the press, with no frames run in between by the test. The 400 ms
    // delay on the answers keeps the first level from arriving before this line looks.
    EXPECT_TRUE(Active(game, "LoadingEffect"));
    game.Screenshot("busy");
    ASSERT_TRUE(game.WaitForScene("Playmode", 1200));
    EXPECT_TRUE(ManyLives::isActive);
}

TEST(ManyLivesJourney, LivesRunOutAndTheRunEndsWithItsScreenInTheMenu) {
    support::Harness game(support::Game());
    StartRun(game, 2);
    ASSERT_TRUE(ManyLives::isActive);
    EXPECT_EQ(TheRun().GetLives(), 2);

    LoseByTime(game);
    EXPECT_EQ(TheRun().GetLives(), 1) << "the loss took a life";
    EXPECT_TRUE(Active(game, "FailSkip")) << "a skip remains";
    game.Screenshot("first loss");
    ASSERT_TRUE(game.Press("Retry"));
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    EXPECT_FALSE(Active(game, "RunIntro")) << "a replay starts at once";
    // The counter on screen is compared as well as the manager's number, so a replay that builds
    // its text from a stale value is caught. The spaces are part of the text.
    EXPECT_EQ(engine::World().Find("RunLives")->Get<engine::ui::Text>()->text, " 1 X ");

    LoseByTime(game);
    EXPECT_EQ(TheRun().GetLives(), 0);
    // CannotPress gives the reason a button can't be pressed, and an empty string when it can, so
    // a text that is not empty means Retry is blocked.
    EXPECT_FALSE(game.CannotPress("Retry").empty()) << "no life left to retry with";

    // With no life left the run's ad for more lives is offered first; declining ends the run.
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunAdExit"); }, 30, "the offer of more lives"));
    ASSERT_TRUE(game.Press("End the run"));
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_FALSE(ManyLives::isActive);
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
    game.Screenshot("end screen");
    // Money is an alias for the player info, so Money::Money() reads the coin balance. It is taken
    // before Collect because that press is what pays a run out.
    const int before = Money::Money();
    ASSERT_TRUE(game.Press("Collect"));
    game.Frames(10);
    EXPECT_FALSE(Active(game, "RunEnd"));
    EXPECT_EQ(Money::Money(), before) << "no level won, no coins";

    // A new run starts afresh with the manager that outlived the scenes.
    ASSERT_TRUE(game.Press("X Lives"));
    ASSERT_TRUE(game.WaitForScene("Playmode", 600));
    EXPECT_TRUE(ManyLives::isActive);
    // The total of 2 set by StartRun is still on the manager, so the second run starts with 2
    // lives although the first ended with 0.
    EXPECT_EQ(TheRun().GetLives(), 2);
}

/// A run of one life, lost, then left: with no life left the run offers its ad for more lives.
void LoseTheOnlyLifeAndLeave(support::Harness& game) {
    StartRun(game, 1);
    // The ads must be up before the life is lost, as the offer that follows depends on them and a
    // later press on the ad button would have nothing to show.
    ASSERT_TRUE(game.WaitUntil([] { return game::AdsManager::_isInitialized == true; }, 600, "the ads"));
    LoseByTime(game);
    ASSERT_EQ(TheRun().GetLives(), 0);
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunAdExit"); }, 30, "the offer of more lives"));
    // The offer takes the place of the plain exit question; the two must not stand on screen
    // together.
    EXPECT_FALSE(Active(game, "RunExit"));
}

TEST(ManyLivesJourney, OutOfLivesAnAdGivesMoreLivesOnceAndLeavingEndsTheRun) {
    support::Harness game(support::Game());
    LoseTheOnlyLifeAndLeave(game);
    game.Screenshot("out of lives");
    ASSERT_TRUE(game.Press("Watch an ad"));
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    game.Seconds(5.5);
    ASSERT_TRUE(game.Press("CloseAd"));
    game.Frames(5);
    // The run had 0 lives when the ad was watched, so the count afterwards equals the reward
    // itself.
    EXPECT_EQ(TheRun().GetLives(), TheRun().AdLivesReward);
    EXPECT_FALSE(Active(game, "RunAdExit"));
    EXPECT_EQ(game.CannotPress("Retry"), "") << "lives to retry with again";

    // The ad is once per run: the next time the player is only asked whether to leave.
    ASSERT_TRUE(game.Press("Retry"));
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    game.Frames(30);
    // Cuts the lives to one by hand, so that a single loss brings the run back to 0. Otherwise the
    // test would have to lose a level once for each life the ad gave.
    TheRun().livesRemain = 1;
    LoseByTime(game);
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunExit"); }, 30, "the exit question"));
    EXPECT_FALSE(Active(game, "RunAdExit"));
}

TEST(ManyLivesJourney, OutOfLivesTheRunCanEndWithoutTheAd) {
    support::Harness game(support::Game());
    LoseTheOnlyLifeAndLeave(game);
    ASSERT_TRUE(game.Press("End the run"));
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_FALSE(ManyLives::isActive);
    EXPECT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
    // Declining the offer must not count as a watched ad. The manager can still be asked in the
    // menu because it outlives the level's scene.
    EXPECT_EQ(TheRun().adWatches, 0);
}

TEST(ManyLivesJourney, TheIntroCanLeaveTheRunAfterAskingOnce) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.Press("X Lives"));
    ASSERT_TRUE(game.WaitForScene("Playmode", 600));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunIntro"); }, 60, "the run's intro"));
    ASSERT_TRUE(game.Press("RunIntroLeave"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunExit"); }, 30, "the exit question"));
    ASSERT_TRUE(game.Press("Stay"));
    // Staying closes the question and nothing else: the run stays active and the level has still
    // not begun, so the same leave button can be pressed again below.
    game.Frames(2);
    EXPECT_FALSE(Active(game, "RunExit"));
    EXPECT_TRUE(Active(game, "RunIntro")) << "staying keeps the level waiting for its start";
    EXPECT_TRUE(ManyLives::isActive);

    ASSERT_TRUE(game.Press("RunIntroLeave"));
    ASSERT_TRUE(game.Press("Leave"));
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_FALSE(ManyLives::isActive);
    EXPECT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
}

TEST(ManyLivesJourney, PausingOffersASkipOnlyWhileOneRemainsAndARestartCostsALife) {
    support::Harness game(support::Game());
    StartRun(game, 5);
    ASSERT_TRUE(game.Press("PauseButton"));
    EXPECT_TRUE(Active(game, "PauseSkip"));
    game.Screenshot("pause");
    // Uses up the skips by hand. The pause screen that is already open is not checked again; it is
    // closed and reopened because the skip button is decided when the screen opens.
    TheRun().skips = TheRun().MaxSkips;
    ASSERT_TRUE(game.Press("Resume"));
    ASSERT_TRUE(game.Press("PauseButton"));
    EXPECT_FALSE(Active(game, "PauseSkip")) << "no skip left";
    ASSERT_TRUE(game.Press("Restart"));
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    // Restarting a level in play costs the same as losing it, so the 5 lives become 4 while the
    // run goes on.
    EXPECT_EQ(TheRun().GetLives(), 4);
    EXPECT_TRUE(ManyLives::isActive);
}

TEST(ManyLivesJourney, SkippingPastTheLastLevelEndsTheRunWithItsScreen) {
    support::Harness game(support::Game());
    StartRun(game, 30);
    // A copy, not a reference: the level for build is replaced by the next one, and a reference
    // would compare the new name with itself.
    const std::string first = game::LevelBuilder::_LevelForBuild.MetaData.LevelName;
    LoseByTime(game);
    ASSERT_TRUE(game.Press("FailSkip"));
    WatchAdIfShown(game);
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunIntro"); }, 600, "the next level's intro"));
    EXPECT_NE(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, first);
    // The loss took the count from 30 to 29, and the skip puts it back to 30. A skipped level
    // therefore costs a skip but no life.
    EXPECT_EQ(TheRun().GetLives(), 30) << "the skip gave the lost life back";
    ASSERT_TRUE(game.Press("Start"));
    game.Frames(30);

    // The starter world has two levels: past the second one the run has nothing left to play.
    LoseByTime(game);
    ASSERT_TRUE(game.Press("FailSkip"));
    WatchAdIfShown(game);
    ASSERT_TRUE(game.WaitForScene("Menu", 600));
    EXPECT_FALSE(ManyLives::isActive);
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
    // Both skips count, including the one that found no further level and so ended the run.
    EXPECT_EQ(TheRun().skips, 2);
}

/// Wins the level being played by touch and waits for the run's next button.
void WinLevel(support::Harness& game) {
    ASSERT_TRUE(WinByTouch(game));
    // Waits until the button can really be pressed, not just until it exists, since callers press
    // it straight after this helper returns.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress("RunNext").empty(); }, 300, "the win screen"));
    EXPECT_FALSE(Active(game, "RunEnd"));
}

TEST(ManyLivesJourney, AWonLevelCountsAndItsCoinsArePaidWhenTheEndScreenCloses) {
    support::Harness game(support::Game());
    StartRun(game, 30);
    WinLevel(game);
    game.Screenshot("won");
    ASSERT_TRUE(game.Press("RunNext"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunIntro"); }, 600, "the next level's intro"));
    // Read only once the next level's intro is up, when the win has been counted and the run has
    // moved on.
    EXPECT_EQ(TheRun().GetLevelsCompleted(), 1);
    ASSERT_TRUE(game.Press("Start"));
    ASSERT_TRUE(game.Press("PauseButton"));
    ASSERT_TRUE(game.Press("Exit"));
    ASSERT_TRUE(game.Press("Leave"));
    ASSERT_TRUE(game.WaitForScene("Menu", 600));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
    // The end screen shows the number of levels won: one win followed by leaving the second level
    // gives "1", as an unfinished level adds nothing.
    EXPECT_EQ(engine::World().Find("RunEnd")->GetInChildren<game::ManyLivesWinScreen>()->total->text, "1");
    EXPECT_EQ(game::BackendController::PlayerInfo::ManyLivesBest(), 1);
    const int before = Money::Money();
    ASSERT_TRUE(game.Press("Collect"));
    game.Frames(5);
    auto* rain = game::MoneyFall::_instance.Get();
    ASSERT_NE(rain, nullptr);
    // The coins paid are compared with what the coin rain says it adds, so the test holds no price
    // of its own and keeps working if the reward changes.
    EXPECT_EQ(Money::Money(), before + rain->coinsAdd);
}

TEST(ManyLivesJourney, WinningEveryLevelEndsTheRunWhenTheLevelsRunOut) {
    support::Harness game(support::Game());
    StartRun(game, 30);
    // Taken inside the first level, before any win, so it can show that neither a win nor the
    // arrival of the end screen changes the balance.
    const int start = Money::Money();
    // The starter world's two levels, each won by touch.
    WinLevel(game);
    ASSERT_TRUE(game.Press("RunNext"));
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunIntro"); }, 600, "the second level's intro"));
    ASSERT_TRUE(game.Press("Start"));
    game.Frames(30);
    WinLevel(game);
    EXPECT_EQ(Money::Money(), start) << "a run pays when it ends, not as it goes";

    // After the second win there is no level to go to, so the same button that opened the second
    // level now leads to the menu.
    ASSERT_TRUE(game.Press("RunNext"));
    ASSERT_TRUE(game.WaitForScene("Menu", 600));
    EXPECT_FALSE(ManyLives::isActive);
    ASSERT_TRUE(game.WaitUntil([&] { return Active(game, "RunEnd"); }, 60, "the end screen"));
    EXPECT_EQ(engine::World().Find("RunEnd")->GetInChildren<game::ManyLivesWinScreen>()->total->text, "2");
    EXPECT_EQ(TheRun().GetLives(), 30) << "no try lost";
    EXPECT_EQ(game::BackendController::PlayerInfo::ManyLivesBest(), 2);
    game.Screenshot("every level won");
    // The end screen is already open here and the balance is still the old one; it moves only with
    // the press on Collect.
    EXPECT_EQ(Money::Money(), start);
    ASSERT_TRUE(game.Press("Collect"));
    game.Frames(5);
    auto* rain = game::MoneyFall::_instance.Get();
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(Money::Money(), start + rain->coinsAdd);
}

}  // namespace
}  // namespace modes_test

namespace modes_test {
namespace {

// Places the player's experience so that one win lands exactly on the need of level 1 or one point
// past it, then reads the bar once its animation is over. Landing exactly on the need leaves a
// full bar without a level up; one point more levels up and starts the bar for level 2.
TEST(WinCelebration, TheBarFillsToTheGainAndRollsOverPastTheNeed) {
    struct Case {
        const char* what;
        int belowNeed;  // experience short of the first level's need before the win
        bool levelUp;
    } cases[] = {{"the gain exactly reaches the need", 0, false}, {"the gain passes the need", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so the experience and level gained in one do not carry over
        // into the next.
        support::Harness game(support::Game());
        StartRun(game, 30);
        const int difficulty = game::LevelBuilder::_LevelForBuild.results.GetDifficulty();
        // The difficulty counts from 1, while the experience lookup below is given difficulty - 1,
        // so a 0 would ask for index -1.
        ASSERT_GE(difficulty, 1);
        const int need = game::ExpToLevel::ExpToNextLevel(1);
        const int gain = game::ExpToLevel::DifficultyToExp(difficulty - 1, 1);
        // With the gain smaller than the need, the starting experience worked out below stays
        // above zero in both cases.
        ASSERT_LT(gain, need);
        // With a need of 100 and a gain of 20, the first case starts at 100 - 20 - 0 + 0 = 80 and
        // ends on 100. The second starts at 100 - 20 - 1 + 2 = 81 and ends on 101, one past the
        // need.
        game::BackendController::PlayerInfo::PlayerExp(need - gain - c.belowNeed + (c.levelUp ? 2 : 0));
        ASSERT_TRUE(WinByTouch(game));
        // The bar is animated after the win, so its fill is read only after six seconds, when it
        // has come to rest.
        game.Seconds(6);
        game::Disco* disco = game::Disco::_instance.Get();
        ASSERT_NE(disco, nullptr);
        EXPECT_EQ(disco->gain, gain);
        EXPECT_EQ(disco->LeveledUp(), c.levelUp);
        const float fill = disco->sliderImage->fillAmount;
        if (c.levelUp) {
            // What is left over after the level up: 81 + 20 - 100 = 1 in the example above. The
            // bar now measures against the need of level 2, so it shows 1 divided by that need,
            // and the expected value never goes below one point.
            const int rest = disco->startExp + gain - need;
            EXPECT_NEAR(fill, static_cast<float>(std::max(1, rest)) / game::ExpToLevel::ExpToNextLevel(2),
                        1e-3);
            game.Screenshot("level up");
        } else {
            EXPECT_FLOAT_EQ(fill, 1.0f);
            game.Screenshot("filled");
        }
    }
}

}  // namespace
}  // namespace modes_test
