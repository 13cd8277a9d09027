/*
 * Turns game events into local reminders, each under a fixed id, once the user has let the app
 * notify. Start or an outside call runs PermissionFlow, a coroutine that on a grant builds the
 * notifier and the NotificationSystem on top of it, then schedules the default reminders or
 * cancels everything. The scheduling calls go through Replace, which does nothing while
 * NotificationSystem is null, so a reminder requested before the grant is dropped, not queued.
 */
#include "game/notifications/notifications.hpp"

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"

namespace game {

namespace {
constexpr const char* kChallengeText = "New levels in Daily challenge are waiting!";

NotificationTime Now() {
    if (Notifications::now) return Notifications::now();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Fractions of an hour are kept down to the second and the rest is cut off: 1.5 gives 5400
// seconds, 0.0001 gives 0.
std::chrono::seconds Hours(double hours) {
    return std::chrono::seconds(static_cast<long long>(hours * 3600.0));
}
}  // namespace

// Only the registered singleton outlives a scene change; a second instance stays an ordinary
// object of its scene.
void Notifications::Initialize() {
    if (_instance.Get() == this) KeepAcrossScenes();
}

void Notifications::Start() {
    if (_instance.Get() != this) return;
    // Only an explicit 1 asks at start: a fresh install waits for the win screen's offer.
    if (engine::Preferences::Shared().GetInt(PREFS_NOTIFICATIONS_ENABLED_KEY, -1) == 1)
        RequestPermissionForNotification();
}

// The flow is static but needs a living object to run its routine on, hence the check.
void Notifications::RequestPermissionForNotification() {
    if (!_instance.Alive()) return;
    _instance->StartRoutine(PermissionFlow());
}

engine::Routine Notifications::PermissionFlow() {
    auto asking = std::make_unique<AndroidNotifier>(device);
    co_await asking->RequestNotificationPermissions();
    if (!asking->IsNotificationsAllowedByUser()) co_return;
    try {
        // The system is built while `asking` still owns the notifier, so a throw here leaves it
        // usable in the handler below. Moving the unique_ptr afterwards does not move the notifier
        // itself, and the reference the system holds stays valid. The type is written with its
        // namespace because the plain name means the static member here.
        auto system = std::make_unique<game::NotificationSystem>(*asking);
        notifier_ = std::move(asking);
        NotificationSystem = std::move(system);
    } catch (const std::exception& e) {
        // The stored list is unreadable: start from an empty one rather than without notifications.
        engine::log::Error("NOTIFICATIONS: {}", e.what());
        // The key has to go first: the constructor reads the stored list again and would throw on
        // the same text.
        engine::Preferences::Shared().DeleteKey(game::NotificationSystem::PREFS_KEY_NOTIFICATIONS_LIST);
        notifier_ = std::move(asking);
        NotificationSystem = std::make_unique<game::NotificationSystem>(*notifier_);
    }
    NotificationSystem->ShowNotificationsDataInDebugConsole();
    NotificationSystem->CancelAllDisplayedNotifications();
    NotificationSystem->ShowNotificationsDataInDebugConsole();
    engine::Preferences& prefs = engine::Preferences::Shared();
    // Reached only after a grant, so a first grant switches reminders on. A refusal leaves the key
    // absent, and Start, reading -1, does not ask at the next launch. A stored 0 is kept and leads
    // to the cancelling branch.
    if (!prefs.HasKey(PREFS_NOTIFICATIONS_ENABLED_KEY)) prefs.SetInt(PREFS_NOTIFICATIONS_ENABLED_KEY, 1);
    if (prefs.GetInt(PREFS_NOTIFICATIONS_ENABLED_KEY, 1) != 0) {
        engine::log::Info("NOTIFICATIONS: Notifications enabled by user.");
        ScheduleDefaultNotifications();
    } else {
        engine::log::Info("NOTIFICATIONS: Notifications is disabled by user.");
        CancelAllNotifications();
    }
}

void Notifications::Replace(std::int32_t id, const char* message, NotificationTime fireTime,
                            std::optional<std::chrono::seconds> repeat) {
    if (!NotificationSystem) return;
    // An id that is still scheduled is not scheduled a second time, so without this cancel the new
    // message and time would not take effect.
    NotificationSystem->CancelNotification(id);
    NotificationSystem->ScheduleNotification(Notification(id, message, fireTime, repeat));
}

void Notifications::ScheduleNextSevenDaysChallengeNotification(NotificationTime fireTime,
                                                               double repeatHours) {
    Replace(NOTIFICATION_ID_SEVEN_DAYS_CHALLENGE, kChallengeText, fireTime, Hours(repeatHours));
}

void Notifications::ScheduleNextSevenDaysNewDayChallengeNotification(NotificationTime fireTime,
                                                                     double repeatHours) {
    Replace(NOTIFICATION_ID_SEVEN_DAYS_CHALLENGE_NEW_DAY, kChallengeText, fireTime, Hours(repeatHours));
}

void Notifications::ScheduleNextOneDayChallengeNotification(NotificationTime fireTime, int repeatHours) {
    Replace(NOTIFICATION_ID_DAILY_CHALLENGE, "New level of day is ready!", fireTime, Hours(repeatHours));
}

void Notifications::ScheduleDefaultNotifications() {
    if (!NotificationSystem) return;
    // Read once so that all three reminders count from the same instant. Called on Monday at
    // 12:00, they fall on Tuesday at 08:00, 18:00 and 23:00; a later call replaces them and pushes
    // them back.
    NotificationTime now = Now();
    using std::chrono::hours;
    Replace(NOTIFICATION_ID_DEFAULT_FIRST, "New levels are waiting for you!", now + hours(20), std::nullopt);
    Replace(NOTIFICATION_ID_DEFAULT_SECOND, "Hey, where are u? let's jump!", now + hours(30), std::nullopt);
    Replace(NOTIFICATION_ID_DEFAULT_THIRD, "We miss u)) let's rock!", now + hours(35), std::nullopt);
}

void Notifications::CancelAllNotifications() {
    engine::log::Info("NOTIFICATIONS: All cancelled.");
    if (NotificationSystem) NotificationSystem->CancelAllNotifications();
}

}  // namespace game
