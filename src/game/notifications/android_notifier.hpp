#pragma once
// The notifier over the device's local notifications: one group "Main", one channel "Default".
#include <memory>

#include "game/notifications/notifier.hpp"
#include "services/device/notifications.hpp"

namespace game {

class AndroidNotifier : public INotifier {
  public:
    static constexpr const char* DefaultGroupId = "Main";
    static constexpr const char* DefaultChannelId = "Default";
    static constexpr const char* kTitle = "Skyrrel!";

    /// `device` may be null: then nothing is allowed and nothing is sent.
    explicit AndroidNotifier(services::Notifications* device) : device_(device) {}

    engine::Routine RequestNotificationPermissions() override;
    [[nodiscard]] bool IsNotificationsAllowedByUser() const override { return IsNotificationsAllowed; }
    void ScheduleNotification(const INotification& notification) override;
    void CancelNotification(std::int32_t id) override;
    void CancelDisplayedNotification(std::int32_t id) override;
    [[nodiscard]] std::string GetScheduledNotificationStatus(std::int32_t id) const override;

    bool IsNotificationsAllowed = false;
    /// Set once the channel is registered.
    bool channelRegistered = false;

  private:
    void Init();
    services::Notifications* device_;
};

}  // namespace game
