/*
 * Turns the remote settings text into one enabled ad network by looking up each title in a map
 * that the constructor fills. Parsing stops at the first match; when nothing matches, the earlier
 * choice stays in place.
 */
#include "game/ads/ads_provider_settings.hpp"

#include <sstream>

namespace game {

AdsProviderSettings::AdsProviderSettings()
    : ProviderTypeByTitle{{PROVIDER_TITLE_MEDIATION, AdsProviderType::Mediation},
                          {PROVIDER_TITLE_OTHER_NETWORK, AdsProviderType::OtherNetwork},
                          {PROVIDER_TITLE_SECOND_NETWORK, AdsProviderType::SecondNetwork}} {}

void AdsProviderSettings::ParseSettings(const std::string& settings) {
    std::istringstream pieces(settings);
    std::string piece;
    while (std::getline(pieces, piece, ';')) {
        size_t colon = piece.find(':');
        if (colon == std::string::npos) continue;
        auto known = ProviderTypeByTitle.find(piece.substr(0, colon));
        std::string value = piece.substr(colon + 1);
        // Cuts off whatever follows a second colon, so "second:1:x" still gives "1" and selects
        // SecondNetwork.
        if (size_t next = value.find(':'); next != std::string::npos) value.resize(next);
        if (known != ProviderTypeByTitle.end() && value == "1") {
            EnabledProviderType = known->second;
            return;
        }
    }
}

// Searches the map by value, since it is keyed by title; no entry has the type None.
std::string AdsProviderSettings::GetEnabledProviderTitle() const {
    for (const auto& [title, type] : ProviderTypeByTitle) {
        if (type == EnabledProviderType) return title;
    }
    return "None";
}

}  // namespace game
