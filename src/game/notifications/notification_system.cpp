/*
 * Keeps a list of scheduled notifications by id in step with the notifier and with one JSON string
 * in the preferences. The constructor only refills the list from that string and schedules nothing
 * again. Scheduling and cancelling go to the notifier first, then change the list, then write the
 * whole list back, so the next launch starts from the last change. Fire times are stored as UTC
 * text and repeat intervals as a clock with an optional day count in front.
 */
#include "game/notifications/notification_system.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"

namespace game {

using nlohmann::json;

namespace {

std::string FormatTime(NotificationTime t) {
    using namespace std::chrono;
    // Floor rounds down also before 1970, so the time within the day is never negative.
    sys_days day = floor<days>(t);
    year_month_day ymd(day);
    hh_mm_ss clock(t - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// "YYYY-MM-DDTHH:MM:SS" with "Z" or an offset "+HH:MM".
NotificationTime ParseTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
    // The %n is not counted in the result, so six means all the numbers were read; n then holds
    // where the zone text begins.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
        throw std::runtime_error("bad fire time: " + text);
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Catches dates that scan well but do not exist, such as 30 February.
    if (!ymd.ok()) throw std::runtime_error("bad fire time: " + text);
    seconds offset{0};
    std::string zone = text.substr(static_cast<size_t>(n));
    int oh = 0, om = 0;
    if ((zone.starts_with('+') || zone.starts_with('-')) &&
        std::sscanf(zone.c_str() + 1, "%d:%d", &oh, &om) == 2)
        offset = seconds((oh * 60 + om) * 60 * (zone[0] == '-' ? -1 : 1));
    // The offset is subtracted to reach UTC: 12:00:00+02:00 becomes 10:00:00, and 12:00:00-05:30
    // becomes 17:30:00. "Z" leaves the offset at zero.
    return sys_days(ymd) + hours(h) + minutes(mi) + seconds(s) - offset;
}

json ToJson(const Notification& n) {
    return {{"Id", n.Id},
            {"Message", n.Message},
            {"FireTime", FormatTime(n.FireTime)},
            {"RepeatInterval", n.RepeatInterval ? json(FormatInterval(*n.RepeatInterval)) : json(nullptr)}};
}

}  // namespace

// Writes "HH:MM:SS", with "days." in front only when there is a whole day: 90061 seconds give 1
// day and 3661 left, so "1.01:01:01", while 3661 alone gives "01:01:01". ParseInterval reads both
// forms back.
std::string FormatInterval(std::chrono::seconds interval) {
    long long s = interval.count();
    long long days = s / 86400;
    s %= 86400;
    std::string clock = fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
    return days != 0 ? fmt::format("{}.{}", days, clock) : clock;
}

std::optional<std::chrono::seconds> ParseInterval(const std::string& text) {
    long long days = 0, h = 0, m = 0, s = 0;
    std::string clock = text;
    // A dot counts as the day separator only before the first colon; in "00:00:01.5" it belongs to
    // the seconds, and the fraction is dropped.
    if (size_t dot = text.find('.'); dot != std::string::npos && dot < text.find(':')) {
        days = std::stoll(text.substr(0, dot));
        clock = text.substr(dot + 1);
    }
    // Fewer than three clock numbers give no interval, while a day part that is not a number makes
    // stoll throw.
    if (std::sscanf(clock.c_str(), "%lld:%lld:%lld", &h, &m, &s) != 3) return std::nullopt;
    return std::chrono::seconds(((days * 24 + h) * 60 + m) * 60 + s);
}

std::string NotificationToJson(const Notification& n) {
    return ToJson(n).dump();
}

NotificationSystem::NotificationSystem(INotifier& notifier) : Notifier(notifier) {
    std::string stored = engine::Preferences::Shared().GetString(PREFS_KEY_NOTIFICATIONS_LIST);
    // Nothing stored yet is a normal start with an empty list, not an error.
    if (stored.empty()) return;
    try {
        const json all = json::parse(stored);
        if (!all.is_object()) throw std::runtime_error("not an object");
        for (auto it = all.begin(); it != all.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            Notification n;
            n.Id = value.at("Id").get<std::int32_t>();
            n.Message = value.at("Message").get<std::string>();
            n.FireTime = ParseTime(value.at("FireTime").get<std::string>());
            const json& repeat = value.at("RepeatInterval");
            if (!repeat.is_null()) n.RepeatInterval = ParseInterval(repeat.get<std::string>());
            NotificationsList[std::stoi(key)] = n;
        }
    } catch (const std::exception& e) {
        // One bad entry, a missing field or a key that is no number fails the whole construction;
        // the different exceptions leave as one runtime_error, and the stored string is left as it
        // was.
        throw std::runtime_error(std::string("stored notifications cannot be read: ") + e.what());
    }
}

// An id already scheduled is refused and its old entry stays as it is; to replace it, cancel it
// first.
bool NotificationSystem::ScheduleNotification(const INotification& n) {
    if (IsNotificationAlreadyScheduled(n.GetId())) return false;
    Notifier.ScheduleNotification(n);
    NotificationsList[n.GetId()] =
        Notification(n.GetId(), n.GetMessage(), n.GetFireTime(), n.GetRepeatInterval());
    SaveState();
    return true;
}

bool NotificationSystem::CancelNotification(std::int32_t id) {
    // An unknown id touches neither the notifier nor the stored list.
    if (!IsNotificationAlreadyScheduled(id)) return false;
    Notifier.CancelNotification(id);
    NotificationsList.erase(id);
    SaveState();
    return true;
}

void NotificationSystem::CancelAllNotifications() {
    // CancelNotification erases from the list, so the ids are copied first; erasing during the
    // walk would invalidate its iterator. Id 0 is passed over and stays scheduled.
    std::vector<std::int32_t> ids;
    for (const auto& [id, n] : NotificationsList) {
        if (id != 0) ids.push_back(id);
    }
    for (std::int32_t id : ids) CancelNotification(id);
}

void NotificationSystem::CancelAllDisplayedNotifications() {
    // The list itself does not change here, so it can be walked directly and needs no save.
    for (const auto& [id, n] : NotificationsList) {
        if (id != 0) Notifier.CancelDisplayedNotification(id);
    }
}

void NotificationSystem::SaveState() const {
    json all = json::object();
    // JSON object keys are strings, so the ids are written as text and the constructor turns them
    // back with stoi.
    for (const auto& [id, n] : NotificationsList) all[std::to_string(id)] = ToJson(n);
    engine::Preferences::Shared().SetString(PREFS_KEY_NOTIFICATIONS_LIST, all.dump());
}

void NotificationSystem::ShowNotificationsDataInDebugConsole() const {
    engine::log::Info(">>>NOTIFICATIONS>>>");
    for (const auto& [id, n] : NotificationsList) {
        engine::log::Info("Data: {}", NotificationToJson(n));
        engine::log::Info("Status: {}", Notifier.GetScheduledNotificationStatus(id));
    }
    engine::log::Info("<<<NOTIFICATIONS<<<");
}

}  // namespace game
