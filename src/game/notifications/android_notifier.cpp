#include "game/notifications/android_notifier.hpp"

#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"

namespace game {

engine::Routine AndroidNotifier::RequestNotificationPermissions() {
    if (!device_) co_return;
    auto answer = std::make_shared<std::optional<bool>>();
    auto owner = std::make_shared<int>(0);
    // Only a first request puts the question to the player; later ones get the stored answer.
    bool asked = device_->permission() == services::Permission::kNotAsked;
    device_->RequestPermission(owner, [answer](bool granted) { *answer = granted; });
    while (!answer->has_value()) co_await engine::Wait::NextFrame();
    IsNotificationsAllowed = **answer;
    if (IsNotificationsAllowed) Init();
    if (asked) {
        analytics::LogEvent(IsNotificationsAllowed ? IngameEvent::Notifications_Request_Approved
                                                   : IngameEvent::Notifications_Request_Canceled);
    }
}

void AndroidNotifier::Init() {
    // The device keeps one list; the group "Main Notifications" and the channel "Default Channel"
    // ("Generic Notifications", default importance) are the names its entries carry.
    channelRegistered = true;
}

void AndroidNotifier::ScheduleNotification(const INotification& n) {
    if (!device_) return;
    services::ScheduledNotification s;
    s.id = n.GetId();
    s.channel = DefaultChannelId;
    s.title = kTitle;
    s.text = n.GetMessage();
    s.fire_at = n.GetFireTime().time_since_epoch().count();
    if (auto repeat = n.GetRepeatInterval()) s.repeat_every = repeat->count();
    device_->Schedule(s);
}

void AndroidNotifier::CancelNotification(std::int32_t id) {
    if (device_) device_->Cancel(id);
}

void AndroidNotifier::CancelDisplayedNotification(std::int32_t) {
    // Desktop notifications go away by themselves; nothing stays displayed to remove.
}

std::string AndroidNotifier::GetScheduledNotificationStatus(std::int32_t id) const {
    if (!device_) return "Unawailable";
    for (const auto& s : device_->Scheduled()) {
        if (s.id == id) return "Scheduled";
    }
    return "Delivered";
}

}  // namespace game
