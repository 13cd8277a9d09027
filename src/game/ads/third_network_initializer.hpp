#pragma once
// The earlier ad manager for the third (consent) network alone. Nothing in the game calls it and no
// scene holds it; when placed, it gathers consent, starts the network and keeps its ads loaded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"
#include "engine/ui/button.hpp"
#include "services/ads/ad_network.hpp"

namespace game {

class ThirdNetworkInitializer : public engine::Component {
  public:
    enum class AdPlacement { menu = 0, playmodeLoading = 1, playmode = 2 };

    static inline engine::Handle<ThirdNetworkInitializer> _instance;
    static inline std::optional<bool> _isInitialized;
    static inline std::vector<std::string> TestDeviceIds{"desktop-simulator", "developer-phone"};

    std::string _rewardedAdUnitId = "rewarded", _rewardedInterstitialAdUnitId = "rewarded_interstitial",
                _interstitialAdUnitId = "interstitial", _bannerAdUnitId = "banner";
    std::string _rewardedAdTestUnitId = "test_rewarded",
                _rewardedInterstitialAdTestUnitId = "test_rewarded_interstitial",
                _interstitialAdTestUnitId = "test_interstitial", _bannerAdTestUnitAd = "test_banner";
    bool isTest = false;
    int maxAdLoadAttempts = 5;
    int currentRewardedAdLoadAttempts = 0, currentRewardedInterstitialAdLoadAttempts = 0,
        currentInterstitialAdLoadAttempts = 0;
    /// The consent form: called with a reply (personalised, error text); unset means not required.
    std::function<void(std::function<void(bool, const std::string&)>)> gatherConsent;
    /// The network; the consent network of the ad services when unset.
    services::AdNetwork* network = nullptr;

    void OnCreate() override;
    void Start() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void ShowRewardedAd(std::function<void()> rewardCallback);
    void ShowAd();
    void ShowInterstitialAd();
    void SetBannerAdEnabled(bool inMenu, bool beforeAndAfterPlayMode, bool inPlayMode);
    void OnActiveSceneChanged(const std::string& sceneName);
    void ShowBannerAdWhenReady() { _showBannerAdWhenReady = true; }
    void ShowBannerAdBeforeAndAfterPlay();
    static bool TryGetBannerSize(AdPlacement placement, engine::Vec2& size);
    static bool GetBannerAdEnabled(AdPlacement placement);

  private:
    void StartNetwork();
    void Load(services::AdFormat format);
    int& Counter(services::AdFormat format);
    [[nodiscard]] std::string Unit(services::AdFormat format) const;
    void CreateBanner(bool forceShow);
    [[nodiscard]] bool Reachable() const;

    bool _isBannerAdEnabledInMenu = false, _isBannerAdEnabledInPlayMode = false,
         _isBannerAdEnabledBeforeAndAfterPlayMode = false;
    bool _noInternet = false, _showBannerAdWhenReady = false, _isBannerAdEnabledSettingsUpdated = false;
    std::string _currentSceneName;
    std::optional<services::AdFormat> held_[3];  // rewarded, rewarded interstitial, interstitial
    bool bannerView_ = false;
    std::function<void()> reward_;
    bool isCopy_ = false;
};

/// A button of the same generation that only logs its reward.
class ShowRewardedAdButton : public engine::Component {
  public:
    void OnCreate() override;
    void OnDestroyed() override;
    void Reward();

  private:
    engine::Handle<engine::ui::Button> button_;
};

}  // namespace game
