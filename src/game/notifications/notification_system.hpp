#pragma once
// What is scheduled, kept in the preferences store so that it outlives the launch, and handed to
// the notifier. A notification id is scheduled once until it is cancelled.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/notifications/notifier.hpp"

namespace game {

class NotificationSystem {
  public:
    static constexpr const char* PREFS_KEY_NOTIFICATIONS_LIST = "notification_system_notifications_list";

    /// Reads the stored list; throws std::runtime_error when it cannot be parsed.
    explicit NotificationSystem(INotifier& notifier);

    bool ScheduleNotification(const INotification& notification);
    [[nodiscard]] bool IsNotificationAlreadyScheduled(std::int32_t id) const {
        return NotificationsList.count(id) != 0;
    }
    bool CancelNotification(std::int32_t id);
    void CancelAllNotifications();
    void CancelAllDisplayedNotifications();
    void SaveState() const;
    void ShowNotificationsDataInDebugConsole() const;

    INotifier& Notifier;
    std::map<std::int32_t, Notification> NotificationsList;
};

/// The stored form of one notification, and back.
std::string NotificationToJson(const Notification& n);
/// "d.hh:mm:ss", the days left out when there are none.
std::string FormatInterval(std::chrono::seconds interval);
std::optional<std::chrono::seconds> ParseInterval(const std::string& text);

}  // namespace game
