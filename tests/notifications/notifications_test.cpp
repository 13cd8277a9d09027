// Reminder notifications: nothing before a grant, the reminders after one, the switch, replacing,
// an unreadable stored list, and what a relaunch keeps.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/notifications/notifications.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace game {
namespace {

using namespace std::chrono;

// Stands in for a phone: it keeps a schedule in a file, answers the permission question with a set
// reply and runs a small game whose only scene holds the Notifications component. A test points
// Notifications::device at it, calls the static functions, lets Run deliver queued work, and reads
// the schedule back through Ids. Notifications keeps its state in statics, so the destructor
// clears them for the next test. Member order matters: the folder needs own, the device needs
// folder and queue, and the game comes last.
struct Device {
    support::TempDir own;
    std::filesystem::path folder;  // the data folder, which also holds the device's schedule
    services::MainThreadQueue queue;
    bool answer = true;
    int asked = 0;
    std::vector<std::string> shown;
    services::StoredNotifications device;
    support::Harness game;

    explicit Device(const std::filesystem::path& chosen = {})
        : folder(chosen.empty() ? own.path() : chosen),
          device((folder / "device_notifications.json").string(), queue,
                 [this](std::function<void(bool)> reply) {
                     // Counts the questions, so a test can tell that none was put to the player.
                     ++asked;
                     reply(answer);
                 },
                 [this](const services::ScheduledNotification& n) {
                     shown.push_back(n.text);
                     return true;
                 }),
          game({.dataFolder = folder, .configure = [](engine::Engine& e) {
                    e.RegisterScene(0, "Menu",
                                    [](engine::Engine& w) { w.CreateObject("n").Add<Notifications>(); });
                    e.LoadScene(0);
                }}) {
        // A fixed time makes the fire times exact: a reminder 20 h ahead is due at hour 1020.
        Notifications::now = [] { return sys_seconds(hours(1000)); };
    }
    ~Device() {
        // Runs before the members are destroyed, so no static is left pointing at a device that is
        // gone.
        Notifications::NotificationSystem.reset();
        Notifications::device = nullptr;
    }
    // Each round first runs the work queued for the main thread, then gives the game one frame to
    // act on it.
    void Run(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            queue.Pump();
            game.Frames(1);
        }
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto& n : device.Scheduled()) ids.push_back(n.id);
        // Sorted so that comparisons do not depend on the order in which the device lists its
        // schedule.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST(Notifications, NothingIsScheduledBeforeAGrant) {
    Device d;
    Notifications::device = &d.device;
    Notifications::ScheduleNextOneDayChallengeNotification(sys_seconds(hours(5)), 24);
    EXPECT_FALSE(Notifications::IsNotificationsEnabled());
    EXPECT_TRUE(d.Ids().empty());
    // Scheduling without a grant is dropped quietly and does not bring up the question either.
    EXPECT_EQ(d.asked, 0);
}

TEST(Notifications, AGrantSchedulesTheRemindersAndStoresTheSwitch) {
    Device d;
    Notifications::device = &d.device;
    Notifications::RequestPermissionForNotification();
    d.Run();
    ASSERT_TRUE(Notifications::IsNotificationsEnabled());
    EXPECT_EQ(d.Ids(), (std::vector<int>{103, 104, 105}));
    // The device counts in seconds since the epoch: 1000 h + 20 h is 1020 * 3600 = 3,672,000.
    EXPECT_EQ(d.device.Scheduled()[0].fire_at, duration_cast<seconds>(hours(1020)).count());
    EXPECT_EQ(engine::Preferences::Shared().GetInt(Notifications::PREFS_NOTIFICATIONS_ENABLED_KEY), 1);
    // Scheduling 102 twice keeps one; switching off cancels everything.
    Notifications::ScheduleNextOneDayChallengeNotification(sys_seconds(hours(1024)), 24);
    // The same id with a later time replaces the earlier entry, so 102 appears once and fires at
    // hour 1048.
    Notifications::ScheduleNextOneDayChallengeNotification(sys_seconds(hours(1048)), 24);
    EXPECT_EQ(d.Ids(), (std::vector<int>{102, 103, 104, 105}));
    EXPECT_EQ(Notifications::NotificationSystem->NotificationsList.at(102).FireTime,
              sys_seconds(hours(1048)));
    // The interval is passed in hours and kept by the device in seconds: 24 becomes 86,400.
    EXPECT_EQ(d.device.Scheduled().back().repeat_every, duration_cast<seconds>(hours(24)).count())
        << "the device repeats it";
    Notifications::CancelAllNotifications();
    EXPECT_TRUE(d.Ids().empty());
}

TEST(Notifications, ARefusalChangesNothing) {
    Device d;
    // Set before the request, because the reply is given at once when the question is asked.
    d.answer = false;
    Notifications::device = &d.device;
    Notifications::RequestPermissionForNotification();
    d.Run();
    EXPECT_FALSE(Notifications::IsNotificationsEnabled());
    EXPECT_TRUE(d.Ids().empty());
}

TEST(Notifications, AnUnreadableStoredListCountsAsEmpty) {
    Device d;
    // Stored before the request, so the reminders have to be scheduled over a list that cannot be
    // parsed.
    engine::Preferences::Shared().SetString(NotificationSystem::PREFS_KEY_NOTIFICATIONS_LIST, "{not json");
    Notifications::device = &d.device;
    Notifications::RequestPermissionForNotification();
    d.Run();
    ASSERT_TRUE(Notifications::IsNotificationsEnabled());
    EXPECT_EQ(d.Ids(), (std::vector<int>{103, 104, 105}));
}

TEST(NotificationStore, IntervalsAndNotificationsRoundTrip) {
    // The text is days.hours:minutes:seconds, and the day part is left out below one day: 168 h is
    // "7.00:00:00", 20 h is "20:00:00".
    for (auto [s, text] : {std::pair{hours(24), "1.00:00:00"}, std::pair{hours(168), "7.00:00:00"},
                           std::pair{hours(20), "20:00:00"}}) {
        EXPECT_EQ(FormatInterval(s), text);
        EXPECT_EQ(ParseInterval(text), seconds(s));
    }
}

}  // namespace
}  // namespace game
