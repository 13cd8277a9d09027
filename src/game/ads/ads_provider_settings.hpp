#pragma once
// The remote choice of the ad network: "title:1;title:0;..." - the first known title set to "1" wins.
#include <map>
#include <string>

namespace game {

class AdsProviderSettings {
  public:
    enum class AdsProviderType { None = 0, Mediation = 1, OtherNetwork = 2, SecondNetwork = 3 };

    // The names the remote settings use for the networks.
    static constexpr const char* PROVIDER_TITLE_MEDIATION = "mediation";
    static constexpr const char* PROVIDER_TITLE_OTHER_NETWORK = "consent";
    static constexpr const char* PROVIDER_TITLE_SECOND_NETWORK = "second";

    AdsProviderSettings();
    /// A piece without ':' is skipped.
    void ParseSettings(const std::string& settings);
    [[nodiscard]] AdsProviderType GetEnabledProviderType() const { return EnabledProviderType; }
    [[nodiscard]] std::string GetEnabledProviderTitle() const;

    std::map<std::string, AdsProviderType> ProviderTypeByTitle;
    AdsProviderType EnabledProviderType = AdsProviderType::None;
};

}  // namespace game
