#pragma once
// The start-up set of remote settings (backend title data) in typed form. A value that came back
// unreadable is left unset, so its receiver keeps its own default.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/backend.hpp"

namespace game {

struct WinOrLoseConfig {
    std::uint8_t MaxAllowedClicksOnButton = 0;
    std::vector<double> Rates;
    std::vector<std::string> Colors;
};

struct RemoteStartSettings {
    std::optional<std::string> greeting;  // with its line breaks
    std::optional<int> maxDefeatsBeforeAd, maxDefeatsBeforeShortAd, maxWinsBeforeAd, maxWinsBeforeShortAd;
    /// Banner in the menu, before and after play, during play. A short value leaves the rest off.
    std::optional<std::array<bool, 3>> bannerPlaces;
    std::optional<int> lastVersion, minVersion;  // both or neither
    std::optional<std::string> adsProviderSettings;
    std::optional<WinOrLoseConfig> winOrLose;
    std::optional<std::string> storePrices;
};

/// The keys asked for, in order.
const std::vector<std::string>& StartSettingsKeys();
RemoteStartSettings ReadStartSettings(const services::TextMap& values);
std::optional<int> ParseDecimal(const std::string& text);

/// Which prompt the app's version calls for.
enum class UpdatePrompt { None, Recommend, Need };
UpdatePrompt CheckVersion(const std::string& appVersion, int lastVersion, int minVersion);

}  // namespace game
