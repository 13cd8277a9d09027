#pragma once
// How the ad code reports: every line goes to the log; failures and start-up steps also go to the
// game analytics as error events of their severity; outcomes go to the cloud analytics by name.
#include <string>
#include <string_view>

namespace game::ads {

void Log(const std::string& line);
/// Logged and sent as an info error event.
void LogInfoEvent(const std::string& line);
/// Logged as an error and sent as a critical error event.
void LogCritical(const std::string& line);
/// Logged as an error only.
void LogError(const std::string& line);
/// A cloud-analytics event by name.
void Event(std::string_view name);

}  // namespace game::ads
