// Journeys through the daily modes on the real game: the date moves between launches, the player
// wins levels by touch, and the coin balance is checked after every reward.
#include <filesystem>

#include "daily_journey.hpp"
#include "daily_world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/modes/level_of_day.hpp"
#include "game/online/online_level_screen.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "support/temp_dir.hpp"

namespace modes_test {
namespace {

// The drops of the menu's coin rain, by difficulty: the least and the most a level pays.
constexpr int kEasyLeast = 19, kEasyMost = 28;
constexpr int kHardLeast = 35, kHardMost = 55;

support::LaunchOptions DailyWorld(const support::TempDir& folder) {
    support::LaunchOptions options = support::Game({.dataFolder = folder.path()});  // the tests' world first
    WriteDailyWorld(folder.path());
    return options;
}

// Wins one level of today's challenge; returns what its rain paid. Closing the rain adds nothing,
// unless the caller checks the week's bonus (weekBonus -1).
int WinChallengeLevel(Harness& game, int weekBonus = 0) {
    const int before = Balance();
    EXPECT_TRUE(PlayAndWin(game, "ChallengeRow"));
    const int paid = Balance() - before;
    CloseRain(game);
    if (weekBonus >= 0) {
        EXPECT_EQ(Balance(), before + paid + weekBonus) << "what closing the rain adds";
    }
    return paid;
}

TEST(DailyModesJourney, ALostChallengeLevelCountsAsDoneForARewardedAd) {
    support::TempDir folder;
    support::Harness game(DailyWorld(folder));
    SetDate(0);
    ASSERT_TRUE(OpenMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return game::AdsManager::_isInitialized == true; }, 600, "the ads"));
    ASSERT_TRUE(PlayRow(game, "ChallengeRow"));
    game::PlaymodeManager::OnGameOver(false);
    ASSERT_TRUE(game.WaitForObject("DailySkipAd", 60));
    game.Frames(2);
    game.Screenshot("daily skip offer");
    ASSERT_TRUE(game.Press("DailySkipAd"));
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    game.Seconds(5.5);
    ASSERT_TRUE(game.Press("CloseAd"));
    ASSERT_TRUE(game.WaitForScene("Menu", 300));
    ASSERT_TRUE(OpenMenu(game));
    EXPECT_EQ(Challenge(game)->LevelsOfSevenDaysChallenge->GetTodayCompletedLevelsCount(), 1);
}

TEST(DailyModesJourney, TheLevelOfTheDayPaysOnceADayAndAMissedDayRestartsTheChallenge) {
    support::TempDir folder;
    support::RunLaunches(
        DailyWorld(folder),
        {
            [](Harness& game) {
                SetDate(0);
                ASSERT_TRUE(OpenMenu(game));
                ASSERT_TRUE(game.WaitForObject("LevelOfDayRow"));
                game.Frames(30);
                game.Screenshot("daily card");
                EXPECT_NE(game.Engine().Find("NewWeek"), nullptr) << "a new challenge greets the player";
                game.Seconds(4.5);
                EXPECT_EQ(game.Engine().Find("NewWeek"), nullptr) << "and gives the card back";
                EXPECT_EQ(engine::Preferences::Shared().GetString(game::LevelOfDay::LevelOfDayNameKey),
                          OnlineId(kHardLevel))
                    << "the only hard level is the pick";
                EXPECT_EQ(Balance(), 0);

                ASSERT_TRUE(PlayAndWin(game, "LevelOfDayRow"));
                game.Frames(40);
                game.Screenshot("rain");
                const int drop = Balance();
                EXPECT_GE(drop, kHardLeast);
                EXPECT_LE(drop, kHardMost);

                // One tap on the multiplier takes the rate shown; once the coins are down it pays.
                auto* fall = game.Engine().FindComponent<game::MoneyFall>();
                ASSERT_TRUE(game.Press("Multiply"));
                ASSERT_EQ(fall->CasinoFellRates.size(), 1u);
                const int bonus = game::MoneyFall::MultiplierBonus(drop, fall->CasinoFellRates);
                ASSERT_TRUE(
                    game.WaitUntil([&] { return !fall->GetObject().ActiveSelf(); }, 900, "the rain to end"));
                const int paid = Balance();
                EXPECT_EQ(paid, drop + bonus);
                EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), paid)
                    << "the level of the day and its multiplier count towards the week";

                // The same day again: nothing more.
                ASSERT_TRUE(PlayAndWin(game, "LevelOfDayRow"));
                fall = game.Engine().FindComponent<game::MoneyFall>();
                EXPECT_FALSE(fall->GetObject().ActiveSelf()) << "no second rain on one day";
                EXPECT_EQ(Balance(), paid);

                // Two of today's five challenge levels.
                int week = paid;
                week += WinChallengeLevel(game);
                week += WinChallengeLevel(game);
                ASSERT_TRUE(game.WaitUntil(
                    [&] { return Challenge(game)->LevelsOfSevenDaysChallenge != nullptr; }, 300));
                EXPECT_EQ(Challenge(game)->LevelsOfSevenDaysChallenge->GetTodayCompletedLevelsCount(), 2);
                EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), week);
                Keep(game, "balance", Balance());
            },
            [](Harness& game) {
                // The next day, an hour after the first day ran out with three levels unwon.
                SetDate(25);
                // As after browsing the world's medium list: the daily rows are on no such list.
                game::OnlineLevelListScreen::currentFilter = game::LevelDifficultyFilter::medium;
                ASSERT_TRUE(OpenMenu(game));
                EXPECT_EQ(Balance(), Kept(game, "balance")) << "the coins stay after a relaunch";
                auto& challenge = *Challenge(game)->LevelsOfSevenDaysChallenge;
                EXPECT_EQ(challenge.GetDaysCompletedCount(), 0);
                EXPECT_EQ(challenge.GetTodayCompletedLevelsCount(), 0)
                    << "a missed day starts the challenge again";
                EXPECT_EQ(challenge.GetNotCompletedLevelsForToday().size(), 5u);
                EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), 0);
                EXPECT_GT(challenge.GetTodayChallengeTimeLeft(), std::chrono::hours(23))
                    << "the new day starts now";

                // A new day: the level of the day pays again.
                const int before = Balance();
                ASSERT_TRUE(PlayAndWin(game, "LevelOfDayRow"));
                EXPECT_GE(Balance() - before, kHardLeast);
                CloseRain(game);
            },
        });
}

// One launch a day for the seven days: five wins a day, each paid by the rain; the last one pays the
// week's coins again, doubled, also when the rain is closed before that bonus falls.
void PlayDay(Harness& game, int day) {
    SetDate(24.0 * day + day / 60.0);
    ASSERT_TRUE(OpenMenu(game));
    EXPECT_EQ(Balance(), Kept(game, "balance")) << "the coins stay after a relaunch";
    {
        // Each menu opening builds the challenge anew: held only while this menu stands.
        auto& challenge = *Challenge(game)->LevelsOfSevenDaysChallenge;
        ASSERT_EQ(challenge.GetDaysCompletedCount(), day);
        ASSERT_EQ(challenge.GetNotCompletedLevelsForToday().size(), 5u);
    }
    if (day == 3) {
        game.Frames(30);
        game.Screenshot("day four");
    }
    int week = Kept(game, "week");
    for (int level = 0; level < 5; ++level) {
        // The rain of the week's last win is closed at once: the bonus still comes, with the closing.
        const bool last = day == 6 && level == 4;
        const int before = Balance();
        const int paid = WinChallengeLevel(game, last ? -1 : 0);
        EXPECT_GE(paid, kEasyLeast);
        EXPECT_LE(paid, kEasyMost);
        week += paid;
        EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), week);
        if (last) {
            EXPECT_EQ(Balance(), before + paid + 2 * week) << "the week's coins paid again, doubled";
        }
    }
    ASSERT_TRUE(game.WaitUntil([&] { return Challenge(game)->LevelsOfSevenDaysChallenge != nullptr; }, 300));
    EXPECT_EQ(Challenge(game)->LevelsOfSevenDaysChallenge->GetDaysCompletedCount(), day + 1);
    if (day == 0) {
        // Once the rain has gone, the day's star drops onto its place: large at first, then its size.
        auto* card = Challenge(game);
        engine::ui::Image* star = card->daysOfWeek[0].Get();
        ASSERT_NE(star, nullptr);
        auto scale = [star] { return star->GetObject().Get<engine::ui::RectTransform>()->scale; };
        EXPECT_TRUE(game.WaitUntil([&] { return star->GetObject().ActiveInHierarchy() && scale() > 3.0f; },
                                   300, "the star dropping"));
        game.Screenshot("star dropping");
        EXPECT_TRUE(game.WaitUntil([&] { return scale() == 1.0f; }, 60, "the star landing"));
        EXPECT_FALSE(card->daysOfWeek[1]->GetObject().ActiveSelf()) << "a star for each won day only";
        game.Frames(6);
        game.Screenshot("star landed");
    }
    if (day == 1) {
        // The menu left open into the next day: the timer brings the new levels without a reload.
        EXPECT_TRUE(game.WaitForObject("day done", 120));
        EXPECT_EQ(game.CannotPress("ChallengeRow").find("inactive") != std::string::npos, true);
        SetDate(24.0 * 2 + 1 / 60.0);
        game.Seconds(2.5);
        EXPECT_EQ(game.CannotPress("ChallengeRow"), "");
        EXPECT_FALSE(Challenge(game)->LevelsOfSevenDaysChallenge->GetIsTodayChallengeCompleted());
    }
    Keep(game, "balance", Balance());
    Keep(game, "week", week);
}

TEST(DailyModesJourney, AWholeWeekPaysEveryLevelAndTheWeeksBonusOnce) {
    support::TempDir folder;
    std::vector<std::function<void(Harness&)>> launches;
    for (int day = 0; day < 7; ++day) launches.push_back([day](Harness& game) { PlayDay(game, day); });
    launches.push_back([](Harness& game) {
        // The day after the last: the week is done, nothing more is paid and the card waits.
        SetDate(24.0 * 7 + 0.2);
        ASSERT_TRUE(OpenMenu(game));
        EXPECT_EQ(Balance(), Kept(game, "balance"));
        game.Frames(90);
        EXPECT_FALSE(game.Engine().FindComponent<game::MoneyFall>()->GetObject().ActiveSelf());
        EXPECT_EQ(Balance(), Kept(game, "balance")) << "the week's bonus is paid once";
        EXPECT_TRUE(Challenge(game)->LevelsOfSevenDaysChallenge->IsChallengeAllDaysCompleted());
        EXPECT_TRUE(game.WaitForObject("day done"));
        EXPECT_TRUE(game.WaitForObject("WeekComplete")) << "the card says the week is won";
        game.Frames(40);
        game.Screenshot("week done");
        EXPECT_GE(Balance(), 120 * 7) << "every day's challenge pays for a first item";
    });
    support::RunLaunches(DailyWorld(folder), launches);
}

}  // namespace
}  // namespace modes_test
