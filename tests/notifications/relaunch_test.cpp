// Notifications over the real set-up, across a relaunch: the player's answer and the schedule stay.
#include <gtest/gtest.h>

#include "content/ads/ads_setup.hpp"
#include "engine/storage/preferences.hpp"
#include "game/notifications/notifications.hpp"
#include "support/harness.hpp"

namespace game {
namespace {

// Runs the game twice in a row: the first launch grants the permission through the dialog and adds
// a reminder, the second finds both again and then switches everything off. The set-up is the
// game's own AdsSetup with its managers; only the function that shows a notification is replaced,
// by one that reports success.
support::LaunchOptions WithNotifications() {
    return {.configure = [](engine::Engine& e) {
        e.AddSystem<content::ads::AdsSetup>(e, [](const services::ScheduledNotification&) { return true; });
        e.RegisterScene(0, "Menu", [](engine::Engine& w) { content::ads::AddAdsManagers(w); });
        e.LoadScene(0);
    }};
}

// Reads the device's schedule, not the game's own list, and sorts the ids so that their order does
// not matter.
std::vector<int> Scheduled(support::Harness& game) {
    std::vector<int> ids;
    for (auto& n : game.Engine().GetSystem<content::ads::AdsSetup>()->Device().Scheduled())
        ids.push_back(n.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(NotificationsRelaunch, AGrantedRequestSurvivesARelaunch) {
    support::RunLaunches(
        WithNotifications(),
        {
            [](support::Harness& game) {
                EXPECT_EQ(game.FindUi("NotificationPermission"), nullptr)
                    << "a fresh install does not ask at start";
                Notifications::RequestPermissionForNotification();
                // The dialog comes up some frames after the request, so it is waited for before
                // the button is pressed.
                ASSERT_TRUE(game.WaitUntil([&] { return game.FindUi("Allow") != nullptr; }));
                game.Frames(2);
                game.Press("Allow");
                ASSERT_TRUE(game.WaitUntil([] { return Notifications::IsNotificationsEnabled(); }));
                EXPECT_EQ(Scheduled(game), (std::vector<int>{103, 104, 105}));
                // Uses the real clock, cut to whole seconds as the parameter requires. A day
                // ahead, the reminder cannot fall due while the test runs.
                Notifications::ScheduleNextOneDayChallengeNotification(
                    std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) +
                        std::chrono::hours(24),
                    24);
                // Written out now, so the next launch finds the stored switch.
                engine::Preferences::Shared().Save();
            },
            [](support::Harness& game) {
                // The stored 1 asks at start, and the stored answer comes back without a dialog.
                ASSERT_TRUE(game.WaitUntil([] { return Notifications::IsNotificationsEnabled(); }));
                EXPECT_EQ(game.FindUi("NotificationPermission"), nullptr);
                // The game's own list came back too: the three reminders of the grant and 102.
                EXPECT_EQ(Notifications::NotificationSystem->NotificationsList.size(), 4u);
                EXPECT_EQ(Scheduled(game), (std::vector<int>{102, 103, 104, 105}));
                // The switch turned off: everything goes.
                engine::Preferences::Shared().SetInt(Notifications::PREFS_NOTIFICATIONS_ENABLED_KEY, 0);
                // Cancelling has to empty the device's schedule as well, including entries made by
                // the previous launch.
                Notifications::CancelAllNotifications();
                EXPECT_TRUE(Scheduled(game).empty());
            },
        });
}

}  // namespace
}  // namespace game
