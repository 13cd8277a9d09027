#pragma once
// The door through which the game schedules its local notifications. Nothing is scheduled until a
// permission request has been granted in this launch; then a NotificationSystem holds the list.
#include <chrono>
#include <cstdint>
#include <memory>

#include "game/foundation/singleton.hpp"
#include "game/notifications/android_notifier.hpp"
#include "game/notifications/notification_system.hpp"
#include "services/device/notifications.hpp"

namespace game {

class Notifications : public Singleton<Notifications> {
  public:
    static constexpr const char* PREFS_NOTIFICATIONS_ENABLED_KEY = "notifications";
    static constexpr std::uint8_t NOTIFICATION_ID_SEVEN_DAYS_CHALLENGE = 100;
    static constexpr std::uint8_t NOTIFICATION_ID_SEVEN_DAYS_CHALLENGE_NEW_DAY = 101;
    static constexpr std::uint8_t NOTIFICATION_ID_DAILY_CHALLENGE = 102;
    static constexpr std::uint8_t NOTIFICATION_ID_DEFAULT_FIRST = 103;
    static constexpr std::uint8_t NOTIFICATION_ID_DEFAULT_SECOND = 104;
    static constexpr std::uint8_t NOTIFICATION_ID_DEFAULT_THIRD = 105;

    /// The system of this launch; null until a request is granted.
    static inline std::unique_ptr<game::NotificationSystem> NotificationSystem;
    /// The device's notifications, set by the app's composition.
    static inline services::Notifications* device = nullptr;
    /// The clock the reminders count from (tests set their own).
    static inline std::function<NotificationTime()> now;

    void Start() override;

    /// Asks for permission; on a grant schedules the reminders or cancels all, as the switch says.
    static void RequestPermissionForNotification();
    [[nodiscard]] static bool IsNotificationsEnabled() { return NotificationSystem != nullptr; }
    static void ScheduleNextSevenDaysChallengeNotification(NotificationTime fireTime, double repeatHours);
    static void ScheduleNextSevenDaysNewDayChallengeNotification(NotificationTime fireTime,
                                                                 double repeatHours);
    static void ScheduleNextOneDayChallengeNotification(NotificationTime fireTime, int repeatHours);
    static void ScheduleDefaultNotifications();
    static void CancelAllNotifications();

  protected:
    void Initialize() override;

  private:
    static engine::Routine PermissionFlow();
    static void Replace(std::int32_t id, const char* message, NotificationTime fireTime,
                        std::optional<std::chrono::seconds> repeat);
    static inline std::unique_ptr<AndroidNotifier> notifier_;
};

}  // namespace game
