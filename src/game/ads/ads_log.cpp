/*
 * Passes each ad message to the engine log first and then, for info and critical events, to the
 * game analytics, so the line is logged even when no analytics client is set.
 */
#include "game/ads/ads_log.hpp"

#include "engine/scene/log.hpp"
#include "game/accounts/account_services.hpp"
#include "game/foundation/analytics.hpp"

namespace game::ads {

namespace {
void Send(const char* severity, const std::string& line) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->ErrorEvent(severity, line);
}
}  // namespace

void Log(const std::string& line) {
    engine::log::Info("{}", line);
}

void LogInfoEvent(const std::string& line) {
    Log(line);
    Send("info", line);
}

// Uses LogError, so the line has error level in the log as well.
void LogCritical(const std::string& line) {
    LogError(line);
    Send("critical", line);
}

void LogError(const std::string& line) {
    engine::log::Error("{}", line);
}

void Event(std::string_view name) {
    analytics::LogEvent(name);
}

}  // namespace game::ads
