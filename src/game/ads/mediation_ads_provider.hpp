#pragma once
// The mediation network. Its rewarded videos reward when the network says so; its interstitials,
// also when used as rewarded interstitials, reward 1 as soon as they are displayed.
#include <string>

#include "game/ads/ads_provider_abstract.hpp"
#include "services/ads/ad_network.hpp"

namespace game {

class MediationAdsProvider : public AdsProviderAbstract {
  public:
    static constexpr int kRewardAmount = 1;  // the rewarded placement's amount
    static constexpr int kBannerHeight = 50;

    explicit MediationAdsProvider(services::AdNetwork& network,
                                  std::string interstitialAdUnitId = "interstitial",
                                  std::string bannerAdUnitId = "banner");

    void Init(InitHandler done) override;
    void OnApplicationPaused(bool isPaused) override;
    void LoadRewardedAd(LoadHandler done) override;
    void ShowRewardedAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) override;
    void LoadRewardedInterstitialAd(LoadHandler done) override;
    void ShowRewardedInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                    FailedHandler failed) override;
    void LoadInterstitialAd(LoadHandler done) override;
    void ShowInterstitialAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) override;
    void LoadBannerAd(LoadHandler done) override;
    void ShowBannerAd(ClosedHandler closed, FailedHandler failed) override;

    /// Whether a banner object is held (one at most).
    [[nodiscard]] bool HasBanner() const { return _bannerAd; }

  protected:
    void SetBannerAdHeight(int height) override { BannerAdHeight = height; }

  private:
    void OnLoaded(services::AdFormat format);
    void OnLoadFailed(services::AdFormat format, const std::string& message);
    void OnShown(services::AdFormat format);
    void OnShowFailed(services::AdFormat format, const std::string& message);
    void OnRewarded(services::AdFormat format);
    void OnClosed(services::AdFormat format);

    services::AdNetwork& network_;
    std::string _interstitialAdUnitId, _bannerAdUnitId;
    bool _bannerAd = false;
    bool paused_ = false;
};

}  // namespace game
