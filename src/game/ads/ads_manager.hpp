#pragma once
// The game's one door to advertising. It waits for the start-up remote settings to name a network,
// makes that network's provider, keeps one rewarded and one interstitial ad loaded (with a few
// immediate retries and a fallback to rewarded interstitials) and shows the top banner where the
// remote switches and the current scene allow it. Without a ready provider it does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "game/ads/ads_provider_abstract.hpp"
#include "game/ads/ads_provider_settings.hpp"

namespace game {

struct RemoteStartSettings;

class AdsManager : public engine::Component {
  public:
    enum class AdPlacement { menu = 0, playmodeLoading = 1, playmode = 2 };

    static inline engine::Handle<AdsManager> _instance;
    /// Empty: not initialised (or failed); false: initialising; true: ready.
    static inline std::optional<bool> _isInitialized;

    void OnCreate() override;
    void Start() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnDisable() override;
    void OnDestroyed() override;

    void SetAdsProviderSettings(const std::string& settings);
    void SetBannerAdEnabled(bool inMenu, bool beforeAndAfterPlayMode, bool inPlayMode);
    void OnActiveSceneChanged(const std::string& sceneName);
    void ShowRewardedAd(std::function<void(RewardInternal)> rewardCallback);
    void ShowInterstitialAd(std::function<void(RewardInternal)> rewardCallback);
    void ShowBannerAdBeforeAndAfterPlay();
    /// The space to keep free at the top for the banner of a placement; false when it has none.
    static bool TryGetBannerSize(AdPlacement placement, engine::Vec2& size);

    /// The start-up remote settings: the network, the banner places and the result counters' periods.
    static void ApplyStartSettings(const RemoteStartSettings& settings);

    // For tests and the debug panel.
    [[nodiscard]] AdsProviderAbstract* Provider() const { return _adsProvider.get(); }
    [[nodiscard]] const AdsProviderSettings& ProviderSettings() const { return _adsProviderSettings; }
    [[nodiscard]] bool HasBanner() const { return _bannerAdView.has_value(); }

  private:
    void InitializeAdsProvider();
    void OnAdsProviderInitializationFinished(const AdsProviderAbstract::InitializationResult& result);
    [[nodiscard]] bool Ready() const;
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void LoadInterstitialAd();
    void ShowBannerAdWhenReady() { _showBannerAdWhenReady = true; }
    void CreateBannerAdViewAndShow(bool forceShow);
    void ShowBannerAd(bool forceShow);
    void LoadBannerAdIntoTheView();
    [[nodiscard]] bool NoInternet() const;

    bool _isAdsProviderSettingsReceived = false;
    bool _isConfigured = false;
    AdsProviderSettings _adsProviderSettings;
    std::unique_ptr<AdsProviderAbstract> _adsProvider;
    bool _isBannerAdEnabledInMenu = false, _isBannerAdEnabledInPlayMode = false,
         _isBannerAdEnabledBeforeAndAfterPlayMode = false;
    std::optional<BannerViewInternal> _bannerAdView;
    bool _isBannerAdEnabledSettingsUpdated = false;
    bool _noInternet = false;
    std::string _currentSceneName;
    bool _showBannerAdWhenReady = false;
    int _maxAdLoadAttempts = 5;
    int _currentRewardedAdLoadAttempts = 0, _currentRewardedInterstitialAdLoadAttempts = 0,
        _currentInterstitialAdLoadAttempts = 0;
    std::optional<std::uint8_t> _rewardedAd, _rewardedInterstitialAd, _interstitialAd;
    bool _canShowRewardedAd = false, _canShowRewardedInterstitialAd = false, _canShowInterstitialAd = false,
         _canShowBannerAd = false;
    bool started_ = false;
    bool isCopy_ = false;
};

}  // namespace game
