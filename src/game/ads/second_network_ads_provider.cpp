/*
 * Adapts one ad network to the provider interface by turning the network's single stream of events
 * into separate reports for each kind of ad. Init registers one listener for all formats, which
 * sends banner events to the provider's own callbacks and the others to the event listener found
 * by ListenerOf. A load replaces that kind's event listener, and a show then fills in its close,
 * failure and reward handlers. The reward is decided at the close, from the watched_ flag that the
 * earlier events of the show have set.
 */
#include "game/ads/second_network_ads_provider.hpp"

namespace game {

using services::AdFormat;

// The code and the text are joined into one message: code 3 with "no fill" gives "Code: 3.
// Message: no fill".
void SecondNetworkAdsEventListener::OnLoadFailed(int code, const std::string& message) {
    Call(AdLoadingFinishedCallback, AdsProviderAbstract::AdLoadingResult{
                                        false, "Code: " + std::to_string(code) + ". Message: " + message});
}

void SecondNetworkAdsEventListener::OnShowFailed(int code, const std::string& message) {
    Call(AdShowFailedCallback, "Error: " + std::to_string(code) + ". Message: " + message);
}

// The reward is given before the close is reported, so a close handler can already count on it. An
// ad left early reports only the close.
void SecondNetworkAdsEventListener::OnShowComplete(bool completed) {
    if (completed && AdRewardedCallback) AdRewardedCallback(RewardInternal{1});
    Call(AdShowCompleteCallback);
}

SecondNetworkAdsProvider::SecondNetworkAdsProvider(services::AdNetwork& network, std::string androidGameId,
                                                   std::string iOSGameId)
    : network_(network), _androidGameId(std::move(androidGameId)), _iOSGameId(std::move(iOSGameId)) {}

// Returns the owning pointer itself, which is null until that kind is first loaded or shown, so
// callers must check it. Whatever is not one of the two rewarded kinds gets the interstitial's
// listener, so banners have to be handled before this is called.
std::unique_ptr<SecondNetworkAdsEventListener>& SecondNetworkAdsProvider::ListenerOf(AdFormat format) {
    if (format == AdFormat::kRewarded) return rewarded_;
    if (format == AdFormat::kRewardedInterstitial) return rewardedInterstitial_;
    return interstitial_;
}

void SecondNetworkAdsProvider::Init(InitHandler done) {
    // Stored before network_.Init, so the handler is in place however soon the network answers.
    InitializationFinishedCallback = std::move(done);
    _isTestMode = false;
    _rewardedAdUnitId = "Rewarded_Android";
    _rewardedInterstitialAdUnitId = "Rewarded_Interstitial_Android";
    _interstitialAdUnitId = "Interstitial_Android";
    _bannerAdUnitId = "BannerAndroid2";
    services::AdListener listener;
    listener.initialised = Guarded([this](bool ok, int code, const std::string& message) {
        Call(InitializationFinishedCallback,
             ok ? InitializationResult{true, 0, ""} : InitializationResult{false, code, message});
    });
    listener.loaded = Guarded([this](AdFormat f) {
        if (f == AdFormat::kBanner) return Call(BannerAdLoadingFinishedCallback, AdLoadingResult{true, ""});
        // An event for a kind that has no listener yet is dropped.
        if (auto& l = ListenerOf(f)) l->OnLoaded();
    });
    listener.load_failed = Guarded([this](AdFormat f, int code, const std::string& m) {
        if (f == AdFormat::kBanner) return Call(BannerAdLoadingFinishedCallback, AdLoadingResult{false, m});
        if (auto& l = ListenerOf(f)) l->OnLoadFailed(code, m);
    });
    listener.show_failed = Guarded([this](AdFormat f, int code, const std::string& m) {
        if (f == AdFormat::kBanner) return;
        if (auto& l = ListenerOf(f)) l->OnShowFailed(code, m);
    });
    // Clears what an earlier ad may have left, so each show has to earn its own reward.
    listener.shown = Guarded([this](AdFormat) { watched_ = false; });
    listener.rewarded = Guarded([this](AdFormat) { watched_ = true; });
    listener.closed = Guarded([this](AdFormat f) {
        // The flag is copied and cleared before the handlers run, so a handler that starts another
        // ad does not have its state wiped afterwards.
        bool watched = watched_;
        watched_ = false;
        if (f == AdFormat::kBanner) return Call(OnBannerAdClosedCallback);
        if (auto& l = ListenerOf(f)) l->OnShowComplete(watched);
    });
    network_.Init(std::move(listener));
    SetBannerAdHeight(kBannerHeight);
}

void SecondNetworkAdsProvider::LoadRewardedAd(LoadHandler done) {
    // The handler is copied here first because the next line moves it into the listener; the other
    // way round this member would end up empty.
    RewardedAdLoadingFinishedCallback = done;
    // A fresh listener drops the handlers of the previous show. It has to exist before Load, so
    // that the result finds it.
    rewarded_ = std::make_unique<SecondNetworkAdsEventListener>(std::move(done));
    network_.Load(AdFormat::kRewarded);
}

void SecondNetworkAdsProvider::ShowRewardedAd(ClosedHandler closed, RewardHandler rewarded,
                                              FailedHandler failed) {
    OnRewardedAdClosedCallback = closed;
    OnRewardedAdRewardedCallback = rewarded;
    OnRewardedAdFailedToShowCallback = failed;
    // A show without an earlier load still needs a listener to hold its handlers; that one has no
    // load handler.
    if (!rewarded_) rewarded_ = std::make_unique<SecondNetworkAdsEventListener>(nullptr);
    // The handlers are set before Show, so the events of this show reach them and not those of the
    // last one.
    rewarded_->SetAdShowCompleteCallback(std::move(closed));
    rewarded_->SetAdShowFailedCallback(std::move(failed));
    rewarded_->SetAdRewardedCallback(std::move(rewarded));
    network_.Show(AdFormat::kRewarded, _rewardedAdUnitId);
}

void SecondNetworkAdsProvider::LoadRewardedInterstitialAd(LoadHandler done) {
    RewardedInterstitialAdLoadingFinishedCallback = done;
    rewardedInterstitial_ = std::make_unique<SecondNetworkAdsEventListener>(std::move(done));
    network_.Load(AdFormat::kRewardedInterstitial);
}

void SecondNetworkAdsProvider::ShowRewardedInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                                          FailedHandler failed) {
    OnRewardedInterstitialAdClosedCallback = closed;
    OnRewardedInterstitialAdRewardedCallback = rewarded;
    OnRewardedInterstitialAdFailedToShowCallback = failed;
    // This kind has its own listener, so its handlers do not replace those of a plain rewarded ad.
    if (!rewardedInterstitial_)
        rewardedInterstitial_ = std::make_unique<SecondNetworkAdsEventListener>(nullptr);
    rewardedInterstitial_->SetAdShowCompleteCallback(std::move(closed));
    rewardedInterstitial_->SetAdShowFailedCallback(std::move(failed));
    rewardedInterstitial_->SetAdRewardedCallback(std::move(rewarded));
    network_.Show(AdFormat::kRewardedInterstitial, _rewardedInterstitialAdUnitId);
}

void SecondNetworkAdsProvider::LoadInterstitialAd(LoadHandler done) {
    InterstitialAdLoadingFinishedCallback = done;
    interstitial_ = std::make_unique<SecondNetworkAdsEventListener>(std::move(done));
    network_.Load(AdFormat::kInterstitial);
}

void SecondNetworkAdsProvider::ShowInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                                  FailedHandler failed) {
    OnInterstitialAdClosedCallback = closed;
    OnInterstitialAdRewardedCallback = std::move(rewarded);  // stored, never called: no reward
    OnInterstitialAdFailedToShowCallback = failed;
    if (!interstitial_) interstitial_ = std::make_unique<SecondNetworkAdsEventListener>(nullptr);
    // The listener is given no reward handler, so OnShowComplete skips the reward even for an
    // interstitial watched to the end.
    interstitial_->SetAdShowCompleteCallback(std::move(closed));
    interstitial_->SetAdShowFailedCallback(std::move(failed));
    network_.Show(AdFormat::kInterstitial, _interstitialAdUnitId);
}

void SecondNetworkAdsProvider::LoadBannerAd(LoadHandler done) {
    // The current banner is taken down before a new one is asked for, also when the next check
    // finds one ready.
    network_.HideBanner();
    BannerAdLoadingFinishedCallback = std::move(done);
    // A banner that is already loaded is reported at once, and the network is not asked again.
    if (network_.IsReady(AdFormat::kBanner))
        return Call(BannerAdLoadingFinishedCallback, AdLoadingResult{true, ""});
    network_.Load(AdFormat::kBanner);
}

void SecondNetworkAdsProvider::ShowBannerAd(ClosedHandler closed, FailedHandler failed) {
    // Banners have no event listener; their close comes back through this member from the closed
    // event.
    OnBannerAdClosedCallback = std::move(closed);
    OnBannerAdFailedToShowCallback = std::move(failed);
    network_.ShowBanner(_bannerAdUnitId);
}

}  // namespace game
