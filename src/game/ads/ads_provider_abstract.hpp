#pragma once
// What the ad manager needs of an ad network: initialise, load and show three kinds of full-screen
// ads and a banner. Each load and show stores its handlers; a later call of the same kind replaces them.
#include <functional>
#include <string>

#include "services/common/main_thread_queue.hpp"

namespace game {

struct RewardInternal {
    int _rewardAmount = 0;
};

/// Held by the manager while a banner is loaded.
struct BannerViewInternal {};

class AdsProviderAbstract {
  public:
    struct InitializationResult {
        bool IsSuccess = false;
        int ErrorCode = 0;
        std::string ErrorMessage;
    };
    struct AdLoadingResult {
        bool IsSuccess = false;
        std::string Error;
    };
    using InitHandler = std::function<void(const InitializationResult&)>;
    using LoadHandler = std::function<void(const AdLoadingResult&)>;
    using ClosedHandler = std::function<void()>;
    using RewardHandler = std::function<void(RewardInternal)>;
    using FailedHandler = std::function<void(const std::string&)>;

    virtual ~AdsProviderAbstract() = default;

    virtual void Init(InitHandler done) = 0;
    virtual void OnApplicationPaused(bool isPaused) = 0;
    virtual void LoadRewardedAd(LoadHandler done) = 0;
    virtual void ShowRewardedAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) = 0;
    virtual void LoadRewardedInterstitialAd(LoadHandler done) = 0;
    virtual void ShowRewardedInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                            FailedHandler failed) = 0;
    virtual void LoadInterstitialAd(LoadHandler done) = 0;
    virtual void ShowInterstitialAd(ClosedHandler closed, RewardHandler rewarded, FailedHandler failed) = 0;
    virtual void LoadBannerAd(LoadHandler done) = 0;
    virtual void ShowBannerAd(ClosedHandler closed, FailedHandler failed) = 0;

    [[nodiscard]] int GetBannerAdHeight() const { return BannerAdHeight; }

  protected:
    virtual void SetBannerAdHeight(int height) = 0;

    /// A network handler that does nothing once this provider is gone (the network may outlive it).
    template <class F>
    auto Guarded(F handler) {
        return [alive = services::Owner(life_), handler](auto&&... args) {
            if (!alive.expired()) handler(std::forward<decltype(args)>(args)...);
        };
    }
    services::Lifetime life_ = services::MakeLifetime();

    InitHandler InitializationFinishedCallback;
    LoadHandler RewardedAdLoadingFinishedCallback, RewardedInterstitialAdLoadingFinishedCallback,
        InterstitialAdLoadingFinishedCallback, BannerAdLoadingFinishedCallback;
    ClosedHandler OnRewardedAdClosedCallback;
    RewardHandler OnRewardedAdRewardedCallback;
    FailedHandler OnRewardedAdFailedToShowCallback;
    ClosedHandler OnRewardedInterstitialAdClosedCallback;
    RewardHandler OnRewardedInterstitialAdRewardedCallback;
    FailedHandler OnRewardedInterstitialAdFailedToShowCallback;
    ClosedHandler OnInterstitialAdClosedCallback;
    RewardHandler OnInterstitialAdRewardedCallback;
    FailedHandler OnInterstitialAdFailedToShowCallback;
    FailedHandler OnBannerAdFailedToShowCallback;
    ClosedHandler OnBannerAdClosedCallback;
    int BannerAdHeight = 0;
};

/// Calls a handler when it is set.
template <class F, class... Args>
void Call(const F& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace game
