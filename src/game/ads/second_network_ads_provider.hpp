/*
 * Declares the provider for one ad network and the small listener that holds the handlers of one
 * full-screen ad kind. The provider owns up to three listeners, makes them on demand and passes
 * the network's events to them, while banners use the callbacks of the base class. Init has to
 * come before any load or show, since it registers for the events and sets the unit ids.
 */
#pragma once
// The second network. Its rewarded kinds reward 1 only when watched to the end; its interstitials
// never reward. Each full-screen kind reports through its own listener.
#include <memory>
#include <string>

#include "game/ads/ads_provider_abstract.hpp"
#include "services/ads/ad_network.hpp"

namespace game {

/// One kind's load and show reports.
class SecondNetworkAdsEventListener {
  public:
    // The load handler is fixed for the listener's life, as each load makes a new listener. The
    // show handlers come later through the setters.
    explicit SecondNetworkAdsEventListener(AdsProviderAbstract::LoadHandler loaded)
        : AdLoadingFinishedCallback(std::move(loaded)) {}
    // Left unset for interstitials, and OnShowComplete checks for that before giving a reward.
    void SetAdRewardedCallback(AdsProviderAbstract::RewardHandler h) { AdRewardedCallback = std::move(h); }
    void SetAdShowCompleteCallback(AdsProviderAbstract::ClosedHandler h) {
        AdShowCompleteCallback = std::move(h);
    }
    void SetAdShowFailedCallback(AdsProviderAbstract::FailedHandler h) {
        AdShowFailedCallback = std::move(h);
    }

    void OnLoaded() { Call(AdLoadingFinishedCallback, AdsProviderAbstract::AdLoadingResult{true, ""}); }
    void OnLoadFailed(int code, const std::string& message);
    void OnShowFailed(int code, const std::string& message);
    /// `completed`: watched to the end.
    void OnShowComplete(bool completed);

  private:
    AdsProviderAbstract::LoadHandler AdLoadingFinishedCallback;
    AdsProviderAbstract::ClosedHandler AdShowCompleteCallback;
    AdsProviderAbstract::RewardHandler AdRewardedCallback;
    AdsProviderAbstract::FailedHandler AdShowFailedCallback;
};

class SecondNetworkAdsProvider : public AdsProviderAbstract {
  public:
    // Init passes this to SetBannerAdHeight, so BannerAdHeight takes this value only once Init has
    // run.
    static constexpr int kBannerHeight = 70;

    explicit SecondNetworkAdsProvider(services::AdNetwork& network,
                                      std::string androidGameId = "bopvex_android",
                                      std::string iOSGameId = "bopvex_other");

    void Init(InitHandler done) override;
    void OnApplicationPaused(bool) override {}
    void LoadRewardedAd(LoadHandler done) override;
    void ShowRewardedAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) override;
    void LoadRewardedInterstitialAd(LoadHandler done) override;
    void ShowRewardedInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                    FailedHandler failed) override;
    void LoadInterstitialAd(LoadHandler done) override;
    void ShowInterstitialAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) override;
    void LoadBannerAd(LoadHandler done) override;
    void ShowBannerAd(ClosedHandler closed, FailedHandler failed) override;

  protected:
    void SetBannerAdHeight(int height) override { BannerAdHeight = height; }

  private:
    std::unique_ptr<SecondNetworkAdsEventListener>& ListenerOf(services::AdFormat format);

    // Held by reference and not owned, so the network must outlive the provider.
    services::AdNetwork& network_;
    std::string _androidGameId, _iOSGameId;
    // True only until Init clears it.
    bool _isTestMode = true;
    // Empty until Init fills them in, so a show before Init would pass an empty unit id.
    std::string _rewardedAdUnitId, _rewardedInterstitialAdUnitId, _interstitialAdUnitId, _bannerAdUnitId;
    // Null until the kind is first loaded or shown; each load replaces its listener.
    std::unique_ptr<SecondNetworkAdsEventListener> rewarded_, rewardedInterstitial_, interstitial_;
    // A show ends with a close; whether it was watched to the end comes just before it.
    bool watched_ = false;
};

}  // namespace game
