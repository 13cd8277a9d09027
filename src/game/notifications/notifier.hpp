/*
 * Separates what a reminder says from the way it is delivered. A caller fills a Notification and
 * passes it on as an INotification; the notifier reads it through the getters, and from then on
 * only the id names it. Permission comes first: the request is a routine to be awaited, and its
 * outcome is read afterwards.
 */
#pragma once
// One local notification and the notifier that hands it to the device.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/routine.hpp"

namespace game {

using NotificationTime = std::chrono::sys_seconds;

class INotification {
  public:
    virtual ~INotification() = default;
    [[nodiscard]] virtual std::int32_t GetId() const = 0;
    [[nodiscard]] virtual std::string GetMessage() const = 0;
    [[nodiscard]] virtual NotificationTime GetFireTime() const = 0;
    [[nodiscard]] virtual std::optional<std::chrono::seconds> GetRepeatInterval() const = 0;
};

struct Notification : INotification {
    std::int32_t Id = 0;
    std::string Message;
    NotificationTime FireTime{};
    // Empty means the reminder fires once; an interval of zero seconds is still a value, not the
    // same as empty.
    std::optional<std::chrono::seconds> RepeatInterval;

    Notification() = default;
    // The message is taken by value and moved into place, so a temporary string costs no second
    // copy.
    Notification(std::int32_t id, std::string message, NotificationTime fireTime,
                 std::optional<std::chrono::seconds> repeat = std::nullopt)
        : Id(id), Message(std::move(message)), FireTime(fireTime), RepeatInterval(repeat) {}
    [[nodiscard]] std::int32_t GetId() const override { return Id; }
    [[nodiscard]] std::string GetMessage() const override { return Message; }
    [[nodiscard]] NotificationTime GetFireTime() const override { return FireTime; }
    [[nodiscard]] std::optional<std::chrono::seconds> GetRepeatInterval() const override {
        return RepeatInterval;
    }
};

class INotifier {
  public:
    virtual ~INotifier() = default;
    // The answer arrives over time, so IsNotificationsAllowedByUser is meaningful only after this
    // routine has been awaited, and the notifier must stay alive until then.
    virtual engine::Routine RequestNotificationPermissions() = 0;
    [[nodiscard]] virtual bool IsNotificationsAllowedByUser() const = 0;
    virtual void ScheduleNotification(const INotification& notification) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    // Concerns a notification already on show, whereas CancelNotification takes the id of a
    // scheduled one.
    virtual void CancelDisplayedNotification(std::int32_t id) = 0;
    [[nodiscard]] virtual std::string GetScheduledNotificationStatus(std::int32_t id) const = 0;
};

}  // namespace game
