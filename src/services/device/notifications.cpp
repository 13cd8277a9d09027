/*
 * Keeps the permission answer and the notification schedule in memory and writes both to one JSON
 * file after a change. The constructor loads that file, RequestPermission settles the answer that
 * Schedule depends on, and Tick picks out what is due, advances or drops it, saves, and then calls
 * the notifier. Permission answers travel through the main thread queue, while notifications are
 * shown directly inside Tick.
 */
#include "services/device/notifications.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#ifdef BOPVEX_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace services {

using nlohmann::json;

DesktopNotifier SystemDesktopNotifier() {
    return [](const ScheduledNotification& n) {
#ifdef BOPVEX_HAVE_LIBNOTIFY
        // libnotify is started at the first showing, so a program that shows nothing never
        // connects to it.
        if (!notify_is_initted() && !notify_init("Bopvex")) return false;
        NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
        bool shown = notify_notification_show(note, nullptr);
        g_object_unref(G_OBJECT(note));
        return shown;
#else
        (void)n;
        return false;
#endif
    };
}

StoredNotifications::StoredNotifications(std::string file, MainThreadQueue& queue,
                                         std::function<void(std::function<void(bool)>)> ask,
                                         DesktopNotifier notifier)
    : file_(std::move(file)), queue_(queue), ask_(std::move(ask)), notifier_(std::move(notifier)) {
    Load();
}

void StoredNotifications::RequestPermission(Owner owner, std::function<void(bool)> done) {
    // Without an ask function the answer is false, but the permission stays kNotAsked and is not
    // stored.
    if (permission_ != Permission::kNotAsked || !ask_) {
        bool granted = permission_ == Permission::kGranted;
        queue_.Post(std::move(owner), [done, granted] { done(granted); });
        return;
    }
    // The callback uses this object, so it must still exist when the player answers. The owner
    // guards only the posted answer.
    ask_([this, owner, done](bool granted) {
        permission_ = granted ? Permission::kGranted : Permission::kDenied;
        Save();
        queue_.Post(owner, [done, granted] { done(granted); });
    });
}

bool StoredNotifications::Schedule(const ScheduledNotification& n) {
    if (permission_ != Permission::kGranted) return false;
    Cancel(n.id);
    scheduled_.push_back(n);
    Save();
    return true;
}

void StoredNotifications::Cancel(int id) {
    auto before = scheduled_.size();
    std::erase_if(scheduled_, [id](const auto& n) { return n.id == id; });
    if (scheduled_.size() != before) Save();
}

void StoredNotifications::CancelAll() {
    scheduled_.clear();
    Save();
}

void StoredNotifications::Tick(std::int64_t now) {
    std::vector<ScheduledNotification> due;
    for (auto& n : scheduled_) {
        if (n.fire_at > now) continue;
        // Copied before fire_at moves on, so the notifier receives the time that fell due.
        due.push_back(n);
        // Steps past now in whole periods. With fire_at 100, repeat_every 60 and now 250, 150 / 60
        // + 1 is 3, giving 280. At now 220 the result is also 280, as the added 1 keeps it
        // strictly later than now.
        if (n.repeat_every > 0) n.fire_at += ((now - n.fire_at) / n.repeat_every + 1) * n.repeat_every;
    }
    if (due.empty()) return;
    // Repeating entries already lie after now, so this removes just the ones shown once.
    std::erase_if(scheduled_, [now](const auto& n) { return n.fire_at <= now; });
    Save();
    // Runs over the copies after saving, so a notifier that fails does not cause another try, and
    // one that changes the schedule does not disturb the loop.
    for (const auto& n : due) {
        if (notifier_) notifier_(n);
    }
}

void StoredNotifications::Load() {
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (!j.is_object()) return;  // a damaged file starts the schedule afresh
    // The stored number is the enum's position, so reordering Permission would change the meaning
    // of existing files. Out-of-range numbers are clamped: 7 becomes 2, kDenied.
    permission_ = static_cast<Permission>(std::clamp(j.value("permission", 0), 0, 2));
    for (const auto& n : j.value("scheduled", json::array())) {
        scheduled_.push_back({n.value("id", 0), n.value("channel", ""), n.value("title", ""),
                              n.value("text", ""), n.value("fire_at", std::int64_t{0}),
                              n.value("repeat_every", std::int64_t{0})});
    }
}

void StoredNotifications::Save() const {
    json list = json::array();
    for (const auto& n : scheduled_) {
        list.push_back({{"id", n.id},
                        {"channel", n.channel},
                        {"title", n.title},
                        {"text", n.text},
                        {"fire_at", n.fire_at},
                        {"repeat_every", n.repeat_every}});
    }
    json j = {{"permission", static_cast<int>(permission_)}, {"scheduled", list}};
    std::string tmp = file_ + ".tmp";
    {
        // The inner block closes the stream, which flushes it, before the rename.
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump();
    }
    std::error_code ec;
    // With the error code argument a failed rename does not throw; the previous file remains.
    std::filesystem::rename(tmp, file_, ec);
}

}  // namespace services
