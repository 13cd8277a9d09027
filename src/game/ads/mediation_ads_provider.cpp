/*
 * Translates between the manager's separate handlers for each kind of ad and a network that
 * reports through one listener, tagging its events with an ad format. A load or show first stores
 * its handlers in the base class and then calls the network; the listener set in Init later routes
 * the event by format to the stored handler. Init therefore has to come first, or the network has
 * nowhere to report. Handlers stay stored after a call, so a repeated event reaches the same one
 * again.
 */
#include "game/ads/mediation_ads_provider.hpp"

namespace game {

using services::AdFormat;

// Holds the network by reference without owning it, so the network must exist for as long as this
// provider is used.
MediationAdsProvider::MediationAdsProvider(services::AdNetwork& network, std::string interstitialAdUnitId,
                                           std::string bannerAdUnitId)
    : network_(network),
      _interstitialAdUnitId(std::move(interstitialAdUnitId)),
      _bannerAdUnitId(std::move(bannerAdUnitId)) {}

// The listener's lambdas capture this and may stay with the network after the provider is
// destroyed. Guarded makes each of them do nothing from then on, so none touches a dead object.
void MediationAdsProvider::Init(InitHandler done) {
    InitializationFinishedCallback = std::move(done);
    services::AdListener listener;
    listener.initialised = Guarded([this](bool ok, int code, const std::string& message) {
        // On success the network's code and message are dropped, and the handler gets 0 and an
        // empty text.
        Call(InitializationFinishedCallback,
             ok ? InitializationResult{true, 0, ""} : InitializationResult{false, code, message});
    });
    listener.loaded = Guarded([this](AdFormat f) { OnLoaded(f); });
    listener.load_failed = Guarded([this](AdFormat f, int, const std::string& m) { OnLoadFailed(f, m); });
    listener.shown = Guarded([this](AdFormat f) { OnShown(f); });
    listener.show_failed = Guarded([this](AdFormat f, int, const std::string& m) { OnShowFailed(f, m); });
    listener.rewarded = Guarded([this](AdFormat f) { OnRewarded(f); });
    listener.closed = Guarded([this](AdFormat f) { OnClosed(f); });
    network_.Init(std::move(listener));
}

void MediationAdsProvider::OnApplicationPaused(bool isPaused) {
    paused_ = isPaused;
}

void MediationAdsProvider::LoadRewardedAd(LoadHandler done) {
    // Stored before the load starts, so a network that answers from inside Load already finds the
    // new handler.
    RewardedAdLoadingFinishedCallback = std::move(done);
    network_.Load(AdFormat::kRewarded);
}

// Replaces all three handlers together, so an event from this show cannot reach a handler left
// from an earlier one.
void MediationAdsProvider::ShowRewardedAd(ClosedHandler closed, RewardHandler rewarded,
                                          FailedHandler failed) {
    OnRewardedAdClosedCallback = std::move(closed);
    OnRewardedAdRewardedCallback = std::move(rewarded);
    OnRewardedAdFailedToShowCallback = std::move(failed);
    network_.Show(AdFormat::kRewarded, "rewarded");
}

void MediationAdsProvider::LoadRewardedInterstitialAd(LoadHandler done) {
    RewardedInterstitialAdLoadingFinishedCallback = std::move(done);
    network_.Load(AdFormat::kRewardedInterstitial);
}

void MediationAdsProvider::ShowRewardedInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                                      FailedHandler failed) {
    OnRewardedInterstitialAdClosedCallback = std::move(closed);
    OnRewardedInterstitialAdRewardedCallback = std::move(rewarded);
    OnRewardedInterstitialAdFailedToShowCallback = std::move(failed);
    // Uses the same unit id as ShowInterstitialAd; only the format tells the two shows apart, and
    // their events come back to separate handlers.
    network_.Show(AdFormat::kRewardedInterstitial, _interstitialAdUnitId);
}

void MediationAdsProvider::LoadInterstitialAd(LoadHandler done) {
    InterstitialAdLoadingFinishedCallback = std::move(done);
    network_.Load(AdFormat::kInterstitial);
}

void MediationAdsProvider::ShowInterstitialAd(ClosedHandler closed, RewardHandler rewarded,
                                              FailedHandler failed) {
    OnInterstitialAdClosedCallback = std::move(closed);
    OnInterstitialAdRewardedCallback = std::move(rewarded);
    OnInterstitialAdFailedToShowCallback = std::move(failed);
    network_.Show(AdFormat::kInterstitial, _interstitialAdUnitId);
}

void MediationAdsProvider::LoadBannerAd(LoadHandler done) {
    BannerAdLoadingFinishedCallback = std::move(done);
    // Hides the held banner and clears the flag before asking for another. HasBanner is then false
    // until OnLoaded sets it again, and stays false if the load fails.
    if (_bannerAd) {
        network_.HideBanner();
        _bannerAd = false;
    }
    // A banner that stays loaded is reused: the network has nothing new to fetch for it.
    if (network_.IsReady(AdFormat::kBanner)) return OnLoaded(AdFormat::kBanner);
    network_.Load(AdFormat::kBanner);
}

void MediationAdsProvider::ShowBannerAd(ClosedHandler closed, FailedHandler failed) {
    OnBannerAdClosedCallback = std::move(closed);
    OnBannerAdFailedToShowCallback = std::move(failed);
    network_.ShowBanner(_bannerAdUnitId);
}

// LoadBannerAd also calls this directly for a banner that is still ready, so the load handler can
// run before LoadBannerAd returns.
void MediationAdsProvider::OnLoaded(AdFormat format) {
    switch (format) {
        case AdFormat::kRewarded:
            return Call(RewardedAdLoadingFinishedCallback, AdLoadingResult{true, ""});
        case AdFormat::kRewardedInterstitial:
            return Call(RewardedInterstitialAdLoadingFinishedCallback, AdLoadingResult{true, ""});
        case AdFormat::kInterstitial:
            return Call(InterstitialAdLoadingFinishedCallback, AdLoadingResult{true, ""});
        case AdFormat::kBanner:
            // The flag and the height are set before the handler runs, so the handler can already
            // read 50 from GetBannerAdHeight; before the first loaded banner it reads 0.
            _bannerAd = true;
            SetBannerAdHeight(kBannerHeight);
            return Call(BannerAdLoadingFinishedCallback, AdLoadingResult{true, ""});
    }
}

// Passes on the message alone, as the listener in Init has already dropped the error code. No
// retry starts here; that is left to the handler.
void MediationAdsProvider::OnLoadFailed(AdFormat format, const std::string& message) {
    AdLoadingResult failed{false, message};
    switch (format) {
        case AdFormat::kRewarded:
            return Call(RewardedAdLoadingFinishedCallback, failed);
        case AdFormat::kRewardedInterstitial:
            return Call(RewardedInterstitialAdLoadingFinishedCallback, failed);
        case AdFormat::kInterstitial:
            return Call(InterstitialAdLoadingFinishedCallback, failed);
        case AdFormat::kBanner:
            return Call(BannerAdLoadingFinishedCallback, failed);
    }
}

// A rewarded video or a banner passes both tests unmatched, so displaying one gives no reward.
void MediationAdsProvider::OnShown(AdFormat format) {
    // Interstitials reward on display, not when they end.
    if (format == AdFormat::kRewardedInterstitial)
        Call(OnRewardedInterstitialAdRewardedCallback, RewardInternal{1});
    if (format == AdFormat::kInterstitial) Call(OnInterstitialAdRewardedCallback, RewardInternal{1});
}

void MediationAdsProvider::OnShowFailed(AdFormat format, const std::string& message) {
    switch (format) {
        case AdFormat::kRewarded:
            return Call(OnRewardedAdFailedToShowCallback, message);
        case AdFormat::kRewardedInterstitial:
            return Call(OnRewardedInterstitialAdFailedToShowCallback, message);
        case AdFormat::kInterstitial:
            return Call(OnInterstitialAdFailedToShowCallback, message);
        case AdFormat::kBanner:
            return Call(OnBannerAdFailedToShowCallback, message);
    }
}

// Other formats are ignored here: OnShown has already rewarded the interstitials, and a second
// call would pay them twice.
void MediationAdsProvider::OnRewarded(AdFormat format) {
    if (format == AdFormat::kRewarded) Call(OnRewardedAdRewardedCallback, RewardInternal{kRewardAmount});
}

// Closing and rewarding are separate events, so a closed handler cannot tell from this call
// whether a reward was given.
void MediationAdsProvider::OnClosed(AdFormat format) {
    switch (format) {
        case AdFormat::kRewarded:
            return Call(OnRewardedAdClosedCallback);
        case AdFormat::kRewardedInterstitial:
            return Call(OnRewardedInterstitialAdClosedCallback);
        case AdFormat::kInterstitial:
            return Call(OnInterstitialAdClosedCallback);
        case AdFormat::kBanner:
            return Call(OnBannerAdClosedCallback);
    }
}

}  // namespace game
