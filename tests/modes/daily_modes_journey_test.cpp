// Journeys through the daily modes on the real game: the date moves between launches, the player
// wins levels by touch, and the coin balance is checked after every reward.
#include <filesystem>

#include "daily_journey.hpp"
#include "daily_world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/modes/level_of_day.hpp"

namespace modes_test {
namespace {

// The drops of the menu's coin rain, by difficulty: the least and the most a level pays.
constexpr int kEasyLeast = 19, kEasyMost = 28;
constexpr int kHardLeast = 35, kHardMost = 55;

support::LaunchOptions DailyWorld(std::filesystem::path& folder) {
    folder = support::FreshDataFolder();
    WriteDailyWorld(folder);
    return support::Game({.dataFolder = folder});
}

// Wins one level of today's challenge; returns what it paid.
int WinChallengeLevel(Harness& game) {
    const int before = Balance();
    EXPECT_TRUE(PlayAndWin(game, "ChallengeRow"));
    const int paid = Balance() - before;
    CloseRain(game);
    EXPECT_EQ(Balance(), before + paid) << "closing the rain changes nothing";
    return paid;
}

TEST(DailyModesJourney, TheLevelOfTheDayPaysOnceADayAndAMissedDayRestartsTheChallenge) {
    std::filesystem::path folder;
    support::RunLaunches(
        DailyWorld(folder),
        {
            [](Harness& game) {
                SetDate(0);
                ASSERT_TRUE(OpenMenu(game));
                ASSERT_TRUE(game.WaitForObject("LevelOfDayRow"));
                game.Frames(30);
                game.Screenshot("daily card");
                EXPECT_EQ(engine::Preferences::Shared().GetString(game::LevelOfDay::LevelOfDayNameKey),
                          OnlineId(kHardLevel))
                    << "the only hard level is the pick";
                EXPECT_EQ(Balance(), 0);

                ASSERT_TRUE(PlayAndWin(game, "LevelOfDayRow"));
                game.Frames(40);
                game.Screenshot("rain");
                const int paid = Balance();
                EXPECT_GE(paid, kHardLeast);
                EXPECT_LE(paid, kHardMost);
                EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), paid)
                    << "the level of the day counts towards the week";
                CloseRain(game);

                // The same day again: nothing more.
                ASSERT_TRUE(PlayAndWin(game, "LevelOfDayRow"));
                auto* fall = game.Engine().FindComponent<game::MoneyFall>();
                EXPECT_FALSE(fall->GetObject().ActiveSelf()) << "no second rain on one day";
                EXPECT_EQ(Balance(), paid);

                // Two of today's five challenge levels.
                int week = paid;
                week += WinChallengeLevel(game);
                week += WinChallengeLevel(game);
                auto& challenge = *Challenge(game)->LevelsOfSevenDaysChallenge;
                EXPECT_EQ(challenge.GetTodayCompletedLevelsCount(), 2);
                EXPECT_EQ(game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum(), week);
                Keep(game, "balance", Balance());
            },
            [](Harness& game) {
                // The next day, an hour after the first day ran out with three levels unwon.
                SetDate(25);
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
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace modes_test
