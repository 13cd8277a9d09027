// The seven-day challenge's rules on their own: a menu opening is a new engine over the stored
// state, and the date moves between openings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/device/paths.hpp"
#include "engine/storage/preferences.hpp"
#include "game/modes/levels_of_x_days_challenge.hpp"

namespace modes_test {
namespace {

using game::BaseLevelsOfXDaysChallenge;
using Event = game::ChallengeEventDispatcher::ChallengeEventName;
using namespace std::chrono_literals;

// Plays the challenge through simulated days: Open builds a new engine over the stored preferences
// and starts it, WinToday completes levels, and wall_clock::Advance moves the date before the next
// opening. The challenge's progress passes between openings through the preferences, since each
// Open replaces the engine. The events vector holds what was sent since the last Open, so a test
// compares it right after opening. Clock offset and shared preferences outlive a single test,
// which is why the fixture resets both before and after.
std::vector<std::string> Names(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The title stays "Week" whatever the arguments, and the stored keys begin with it
// ("Week_challenge_started_at"), so two different configurations from here continue the same
// stored challenge.
std::string Week(int days, const std::string& day = "easy:50;medium:50") {
    std::string text = R"({"title":"Week","x2BonusMultiplier":2,"days":[)";
    // The comma goes before each entry but the first: Week(2, "easy:100") gives
    // "days":["easy:100","easy:100"].
    for (int i = 0; i < days; ++i) text += (i ? ",\"" : "\"") + day + "\"";
    return text + "]}";
}

// A reference returned by Open is valid until the next Open, which destroys that engine; tests
// copy the lists and times they compare later.
class SevenDayChallenge : public ::testing::Test {
  protected:
    SevenDayChallenge() {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bopvex_modes_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run with the same process id may have left; stored progress
        // would turn a first use into a continued one.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Closed before the folder changes, so that preferences opened by an earlier test are not
        // carried into this one.
        engine::Preferences::CloseShared();
        engine::paths::SetDataFolder(folder_);
        engine::wall_clock::Offset() = 0s;
    }
    // The preferences are closed before their folder is deleted, and the clock goes back to no
    // offset for whichever test runs next.
    ~SevenDayChallenge() override {
        engine::wall_clock::Offset() = 0s;
        engine::Preferences::CloseShared();
        std::filesystem::remove_all(folder_);
    }

    /// A menu opening: a new engine over the stored state, started or continued.
    BaseLevelsOfXDaysChallenge& Open(const std::string& config = Week(7)) {
        events.clear();
        // The level lists are handed over here, so a test that wants other lists assigns them
        // before it calls Open.
        auto provider = std::make_shared<game::BaseLevelsProvider>(easy, medium, hard, expert, random_);
        challenge_ = std::make_unique<BaseLevelsOfXDaysChallenge>(
            std::make_shared<game::JsonChallengeConfiguration>(config), provider, random_);
        // Registers one listener for each event value from 0 to 7. The value is captured by copy
        // because the listener runs after the loop has moved on.
        for (int e = 0; e <= 7; ++e) {
            challenge_->AddEventListener(static_cast<Event>(e),
                                         [this, e] { events.push_back(static_cast<Event>(e)); });
        }
        // Comes after the listeners, or the events of the opening itself would be missed.
        challenge_->StartOrContinueChallenge();
        return *challenge_;
    }

    // Wins up to count of the levels still open; a day with fewer open levels is simply won whole.
    static void WinToday(BaseLevelsOfXDaysChallenge& challenge, int count = 5) {
        // A copy taken before the first win: the open levels become fewer with each completion,
        // and indexing the live list would skip some.
        std::vector<std::string> open = challenge.GetNotCompletedLevelsForToday();
        for (int i = 0; i < count && i < static_cast<int>(open.size()); ++i) challenge.CompleteLevel(open[i]);
    }

    std::vector<std::string> easy = Names("easy", 20), medium = Names("medium", 20), hard = Names("hard", 5),
                             expert = Names("expert", 5);
    std::vector<Event> events;

  private:
    std::filesystem::path folder_;
    engine::Random random_{7};
    std::unique_ptr<BaseLevelsOfXDaysChallenge> challenge_;
};

TEST_F(SevenDayChallenge, FirstUseDrawsFiveFreshLevelsThatLastTheDay) {
    auto& first = Open();
    EXPECT_EQ(events, (std::vector{Event::OnChallengeStarted, Event::OnTodayChallengeStarted}));
    const std::vector<std::string> today = first.GetLevelsForTodayChallenge();
    EXPECT_EQ(std::set(today.begin(), today.end()).size(), 5u);
    EXPECT_EQ(engine::Preferences::Shared().GetString("Week_challenge_started_at").back(), 'Z')
        << "times are stored in ISO 8601, UTC";
    first.CompleteLevel(today[1]);

    // 23 h is still inside the 24 h day, so the opening continues it and at most 1 h is left.
    engine::wall_clock::Advance(23h);
    auto& again = Open();
    EXPECT_EQ(events, (std::vector{Event::OnChallengeContinued, Event::OnTodayChallengeContinued}));
    EXPECT_EQ(again.GetLevelsForTodayChallenge(), today) << "nothing is drawn again";
    EXPECT_EQ(again.GetTodayCompletedLevelsCount(), 1);
    EXPECT_LE(again.GetTodayChallengeTimeLeft(), 1h);
}

// The second day runs from hour 24 to hour 48. The last opening is at hour 50 with two levels
// unwon, so the day is lost and the whole challenge with it.
TEST_F(SevenDayChallenge, AMissedDayStartsTheChallengeAgainNow) {
    WinToday(Open(), 5);
    engine::wall_clock::Advance(25h);
    WinToday(Open(), 3);  // the second day, three of five
    engine::wall_clock::Advance(25h);
    auto& missed = Open();
    EXPECT_EQ(events, (std::vector{Event::OnChallengeContinued, Event::OnTodayChallengeResetted,
                                   Event::OnChallengeResetted, Event::OnChallengeStarted,
                                   Event::OnTodayChallengeStarted}));
    EXPECT_EQ(missed.GetDaysCompletedCount(), 0);
    EXPECT_TRUE(missed.CompletedLevelsHistory.empty());
    EXPECT_GT(missed.GetTodayChallengeTimeLeft(), 23h + 59min) << "the new day starts now";
}

TEST_F(SevenDayChallenge, AWonDayOpensTheNextOneDayAfterItsStart) {
    auto& first = Open();
    // Copied out, as the engine behind it is gone after the next Open.
    const auto start = *first.ChallengeTodayStartedAt;
    const std::vector<std::string> won = first.GetLevelsForTodayChallenge();
    WinToday(first);
    EXPECT_TRUE(first.GetIsTodayChallengeCompleted());
    EXPECT_EQ(first.GetDaysCompletedCount(), 1);

    engine::wall_clock::Advance(25h);
    auto& next = Open();
    EXPECT_EQ(events, (std::vector{Event::OnChallengeContinued, Event::OnTodayChallengeStarted}));
    // Opened at hour 25, yet the day counts from hour 24: opening late shortens the day and does
    // not shift the later ones.
    EXPECT_EQ(game::ToIsoText(*next.ChallengeTodayStartedAt), game::ToIsoText(start + 24h)) << "not now";
    for (const std::string& name : next.GetLevelsForTodayChallenge()) {
        EXPECT_EQ(std::count(won.begin(), won.end(), name), 0) << name << " was won yesterday";
    }
}

TEST_F(SevenDayChallenge, AfterTheLastDayANewChallengeWaitsADay) {
    for (int day = 0; day < 7; ++day) {
        auto& challenge = Open();
        WinToday(challenge);
        // The extra minute puts each opening just past the end of the day before. Day starts stay
        // at multiples of 24 h, so the delay grows to only 7 minutes over the week.
        engine::wall_clock::Advance(24h + 1min);
    }
    // Day 8 (the clock is 7 days and 7 minutes after the start).
    auto& done = Open();
    EXPECT_TRUE(done.IsChallengeAllDaysCompleted());
    EXPECT_EQ(events, (std::vector{Event::OnChallengeContinued, Event::OnTodayChallengeContinued}));
    EXPECT_LT(done.GetNextChallengeTime(), 24h);

    // Less than 24 h were left, so this step is sure to pass the waiting time.
    engine::wall_clock::Advance(24h);
    auto& fresh = Open();
    // Unlike after a missed day, the first event is OnChallengeStarted instead of
    // OnChallengeContinued; the same reset follows, and so OnChallengeStarted comes twice.
    EXPECT_EQ(events, (std::vector{Event::OnChallengeStarted, Event::OnTodayChallengeResetted,
                                   Event::OnChallengeResetted, Event::OnChallengeStarted,
                                   Event::OnTodayChallengeStarted}));
    EXPECT_EQ(fresh.GetDaysCompletedCount(), 0);
    EXPECT_TRUE(fresh.CompletedLevelsHistory.empty());
}

TEST_F(SevenDayChallenge, StateItCannotUseStartsAgain) {
    struct Case {
        const char* what;
        // Changes the stored state between the third win and the next opening; the last case
        // leaves it alone and shortens the configuration to 2 days against 3 completed.
        std::function<void(engine::Preferences&)> spoil;
        std::string config;
    };
    const std::vector<Case> cases = {
        {"a start in another format",
         [](auto& p) { p.SetString("Week_challenge_started_at", "12/29/2026 3:42 PM"); }, Week(7)},
        {"a day start that is no time",
         [](auto& p) { p.SetString("Week_challenge_today_started_at", "soon"); }, Week(7)},
        {"a broken list of today's levels",
         [](auto& p) { p.SetString("Week_challenge_levels_for_today_list", "{"); }, Week(7)},
        {"fewer days than were completed", [](auto&) {}, Week(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own three won days, not what the case before left. The clock is not
        // set back, which does no harm once no stored start remains.
        engine::Preferences::Shared().DeleteAll();
        for (int day = 0; day < 3; ++day) {
            WinToday(Open());
            engine::wall_clock::Advance(24h + 1min);
        }
        c.spoil(engine::Preferences::Shared());
        auto& challenge = Open(c.config);
        EXPECT_EQ(challenge.GetDaysCompletedCount(), 0);
        EXPECT_EQ(challenge.GetNotCompletedLevelsForToday().size(), 5u);
        EXPECT_FALSE(challenge.GetIsTodayChallengeCompleted());
        // Only the last event is compared: whatever came before it, the opening must end with a
        // new day.
        EXPECT_EQ(events.back(), Event::OnTodayChallengeStarted);
    }
}

TEST_F(SevenDayChallenge, DrawsByTheDaysChancesAndFallsBackOnWonLevels) {
    // Seven levels and five a day: the first day leaves 7 - 5 = 2 unwon, too few for the second.
    easy = Names("easy", 7);
    auto& zero = Open(Week(7, "spiky:90"));  // no chance of any known difficulty: all easy
    for (const std::string& name : zero.GetLevelsForTodayChallenge())
        EXPECT_EQ(name.rfind("easy", 0), 0u) << name;
    WinToday(zero);
    engine::wall_clock::Advance(24h + 1min);

    // Two easy levels are left unwon; the rest of the day comes from the won ones.
    auto& second = Open(Week(7, "spiky:90"));
    const std::vector<std::string> today = second.GetLevelsForTodayChallenge();
    EXPECT_EQ(std::set(today.begin(), today.end()).size(), 5u);
    int fresh = 0;
    // The history holds the five levels of the first day, so a name missing from it is unwon; each
    // adds 1. The other three of the day must be repeats.
    for (const std::string& name : today) fresh += second.CompletedLevelsHistory.count(name) == 0;
    EXPECT_EQ(fresh, 2) << "the unwon levels first";

    // A list with too few levels: the day is the levels found, and winning them completes it.
    easy = Names("easy", 2);
    // Without this the opening would continue the stored challenge and its five-level day instead
    // of drawing from the two levels.
    engine::Preferences::Shared().DeleteAll();
    auto& small = Open(Week(7, "easy:100"));
    EXPECT_EQ(small.GetLevelsForTodayChallenge().size(), 2u);
    WinToday(small);
    EXPECT_TRUE(small.GetIsTodayChallengeCompleted());
}

}  // namespace
}  // namespace modes_test
