// The ads and reminders of the result screens in the whole game: a level played from the menu,
// its end, and what the player then sees and touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/ads/ads_setup.hpp"
#include "engine/storage/preferences.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/pause_skip_offer.hpp"
#include "game/ads/results_ads.hpp"
#include "game/notifications/notifications.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "support/game_launch.hpp"

namespace game {
namespace {

/// A launch whose result counters stand at `wins` and `defeats`.
support::LaunchOptions WithCounts(int wins, int defeats) {
    // The counters are written while the launch is being configured, so they are in place before a
    // result is counted. A test can then start one step before a card is due instead of playing
    // many levels.
    return support::Game({.configure = [wins, defeats](engine::Engine&) {
        engine::Preferences::Shared().SetInt(WinAds::winAds, wins);
        engine::Preferences::Shared().SetInt(DefeatAds::defeatAds, defeats);
    }});
}

// Ids of the reminders now scheduled on the device, sorted so that a comparison doesn't depend on
// the order of scheduling.
std::vector<int> Scheduled(support::Harness& game) {
    std::vector<int> ids;
    for (auto& n : game.Engine().GetSystem<content::ads::AdsSetup>()->Device().Scheduled())
        ids.push_back(n.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// False when no object of that name exists, and also when it or one of its parents is switched
// off. A closed card therefore counts as hidden whether it was destroyed or merely deactivated.
bool Shown(support::Harness& game, const char* name) {
    engine::Object* o = game.Engine().Find(name);
    return o && o->ActiveInHierarchy();
}

/// From the menu to the first training level, by touch, once the ads have started.
void PlayFirstTrainingLevel(support::Harness& game) {
    ASSERT_TRUE(support::ReachMenu(game));
    // A result that comes before an ad network has started would show no card, so the level is not
    // opened until then.
    ASSERT_TRUE(game.WaitUntil([] { return AdsManager::_isInitialized == true; }, 600,
                               "the starter settings name an ad network"));
    game.Press("Play");
    game.Frames(20);
    game.Press("First Jump");
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    game.Seconds(1);
}

TEST(ResultsJourney, TheSixthWinShowsACardThatClosesAtOnceAndTheFirstOffersReminders) {
    support::RunLaunches(
        WithCounts(5, 0),
        {
            [](support::Harness& game) {
                PlayFirstTrainingLevel(game);
                // The end of the level is reported directly, without playing it through. True is a
                // win, false a defeat.
                PlaymodeManager::OnGameOver(true);
                ASSERT_TRUE(game.WaitForObject("CloseAd")) << "the sixth win is due an interstitial";
                game.Screenshot("win_interstitial");
                // The card is pressed as soon as it appears. An interstitial needs no waiting
                // time, unlike the rewarded card of the pause screen.
                game.Press("CloseAd");
                game.Frames(3);
                EXPECT_FALSE(Shown(game, "CloseAd"));
                // The stored count went from 5 to 6 and isn't cleared by the card it brought up.
                EXPECT_EQ(engine::Preferences::Shared().GetInt(WinAds::winAds, -1), 6);

                // The banner of the result screens stands over none of their buttons.
                ASSERT_TRUE(game.WaitForObject("Banner"));
                ASSERT_TRUE(Shown(game, "ReminderOffer")) << "the first win offers reminders";
                game.Frames(2);
                game.Screenshot("win_banner_and_offer");
                // An empty answer means that the button can be pressed, so neither the banner nor
                // the offer covers it.
                EXPECT_EQ(game.CannotPress("Retry"), "");
                EXPECT_EQ(game.CannotPress("Next"), "");

                game.Press("ReminderYes");
                // Accepting the offer first opens the permission question. Reminders are on, and
                // scheduled, after Allow has been pressed.
                ASSERT_TRUE(game.WaitUntil([&] { return game.FindUi("Allow") != nullptr; }));
                game.Frames(2);
                game.Press("Allow");
                ASSERT_TRUE(game.WaitUntil([] { return Notifications::IsNotificationsEnabled(); }));
                EXPECT_EQ(Scheduled(game), (std::vector<int>{103, 104, 105}));
                EXPECT_FALSE(Shown(game, "ReminderOffer"));

                game.Press("Retry");
                game.Frames(2);
                ASSERT_TRUE(game.WaitForScene("Playmode"));
                game.Frames(5);
                EXPECT_FALSE(Shown(game, "Banner")) << "no banner in play";

                // In an X-lives run the pause screen offers its rewarded skip.
                PauseSkipOffer::isXLivesRun = [] { return true; };
                game.Press("PauseButton");
                game.Frames(3);
                game.Screenshot("pause_in_a_run");
                EXPECT_EQ(game.CannotPress("PauseSkipAd"), "");
                EXPECT_EQ(game.CannotPress("Resume"), "");
                PauseSkipOffer::isXLivesRun = nullptr;
                // The preferences are written out here so that the next launch finds the reminders
                // switched on.
                engine::Preferences::Shared().Save();
            },
            [](support::Harness& game) {
                // The reminders outlive the launch, and the settings' switch cancels them by touch.
                ASSERT_TRUE(support::ReachMenu(game));
                ASSERT_TRUE(game.WaitUntil([] { return Notifications::IsNotificationsEnabled(); }));
                // The three reminders, and the seven-day challenge's two of its own.
                EXPECT_EQ(Scheduled(game), (std::vector<int>{100, 101, 103, 104, 105}));
                game.Press("SettingsButton");
                game.Frames(10);
                game.Press("RemindersSwitch");
                game.Frames(2);
                // Switching off empties the whole schedule, the two challenge entries included,
                // and not just the three reminders.
                EXPECT_TRUE(Scheduled(game).empty());
                EXPECT_EQ(
                    engine::Preferences::Shared().GetInt(Notifications::PREFS_NOTIFICATIONS_ENABLED_KEY, -1),
                    0);
                // Switching on again brings back 103 to 105. The challenge's 100 and 101 are not
                // part of what the switch schedules.
                game.Press("RemindersSwitch");
                game.Frames(2);
                EXPECT_EQ(Scheduled(game), (std::vector<int>{103, 104, 105})) << "on again: scheduled anew";
            },
        });
}

TEST(ResultsJourney, DefeatsCountTowardsACardThatRestartsTheWinCount) {
    // Six defeats are stored, so the first one played here is the seventh and the next the eighth.
    // The three stored wins are there to show the reset that comes with the defeat's card.
    support::Harness game(WithCounts(3, 6));
    PlayFirstTrainingLevel(game);
    PlaymodeManager::OnGameOver(false);
    game.Frames(5);
    EXPECT_FALSE(Shown(game, "CloseAd")) << "the seventh defeat shows only the banner";
    ASSERT_TRUE(game.WaitForObject("Banner"));
    EXPECT_EQ(game.CannotPress("Retry"), "");
    game.Screenshot("fail_banner");

    game.Press("Retry");
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    game.Seconds(1);
    PlaymodeManager::OnGameOver(false);
    ASSERT_TRUE(game.WaitForObject("CloseAd")) << "the eighth defeat is due an interstitial";
    // The count drops from 3 to 0 when the card is shown, before it is closed. The player then
    // needs a full series of wins for the next win card.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(WinAds::winAds, -1), 0);
    game.Press("CloseAd");
    game.Frames(3);
    // With the card gone, Retry must work again: neither the closed card nor the banner may go on
    // blocking it.
    EXPECT_EQ(game.CannotPress("Retry"), "");

    game.Press("Exit");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Frames(5);
    EXPECT_FALSE(Shown(game, "Banner")) << "no banner in the menu";
    EXPECT_EQ(game.CannotPress("SettingsButton"), "");
}

TEST(MenuBanner, WhenTheSettingsPutABannerInTheMenuTheTopBarStepsOutOfItsWay) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return AdsManager::_isInitialized == true; }));
    // The first place is the menu's. The settings that arrived at start are overridden here, so
    // the call has to come after the ads have started.
    AdsManager::_instance->SetBannerAdEnabled(true, false, false);
    ASSERT_TRUE(game.WaitForObject("Banner"));
    game.Frames(3);
    game.Screenshot("menu_banner");
    // These controls are tried one by one while the banner stands. A control that it covered would
    // give a reason instead of an empty text, and the message names the one that failed.
    for (const char* control : {"SettingsButton", "HelpButton", "ProfileButton", "Play"})
        EXPECT_EQ(game.CannotPress(control), "") << control;
}

}  // namespace
}  // namespace game
