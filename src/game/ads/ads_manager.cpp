/*
 * Chooses one ad network from the remote settings and loads and shows rewarded, interstitial and
 * banner ads through it. The settings are only stored when they arrive; OnLateFrame then creates
 * the provider, and a successful initialization starts the first loads. Full-screen ads load in
 * series of limited attempts, where a failed load calls its method again and a shown ad leads to
 * the next load. Scene and settings changes ask for a banner, which OnLateFrame requests once the
 * provider is ready. One instance does this work, and a later copy marks itself and is destroyed.
 */
#include "game/ads/ads_manager.hpp"

#include <fmt/format.h>

#include "engine/scene/engine.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/start_notifications.hpp"
#include "game/ads/ads_log.hpp"
#include "game/ads/ads_services.hpp"
#include "game/ads/mediation_ads_provider.hpp"
#include "game/ads/results_ads.hpp"
#include "game/ads/second_network_ads_provider.hpp"
#include "game/foundation/ingame_event.hpp"

namespace game {

using ads::Event;
using ads::Log;
using ads::LogCritical;
using ads::LogError;
using ads::LogInfoEvent;
using Type = AdsProviderSettings::AdsProviderType;

// The first live instance wins and is kept in the world. A copy sets isCopy_ before asking for its
// destruction, so that Start, OnLateFrame, OnDisable and OnDestroyed do nothing if they still run
// on it.
void AdsManager::OnCreate() {
    if (_instance.Alive()) {
        isCopy_ = true;
        engine::World().Destroy(GetObject());
        return;
    }
    _instance = engine::Handle<AdsManager>(this);
    engine::World().Keep(GetObject());
    StartNotifications::OnSettings.Subscribe(*this,
                                             [](const RemoteStartSettings& s) { ApplyStartSettings(s); });
}

// The win and defeat limits are static and are set even without a live manager; the network and
// banner settings need one. An empty field leaves the present value alone.
void AdsManager::ApplyStartSettings(const RemoteStartSettings& s) {
    if (s.maxDefeatsBeforeAd) DefeatAds::remote_Defeats = *s.maxDefeatsBeforeAd;
    if (s.maxDefeatsBeforeShortAd) DefeatAds::remote_Defeats_For_Short_Ad = *s.maxDefeatsBeforeShortAd;
    if (s.maxWinsBeforeAd) WinAds::remote_Wins = *s.maxWinsBeforeAd;
    if (s.maxWinsBeforeShortAd) WinAds::remote_Wins_For_Short_Ad = *s.maxWinsBeforeShortAd;
    if (!_instance.Alive()) return;
    if (s.adsProviderSettings) _instance->SetAdsProviderSettings(*s.adsProviderSettings);
    if (s.bannerPlaces) {
        const auto& p = *s.bannerPlaces;
        _instance->SetBannerAdEnabled(p[0], p[1], p[2]);
    }
}

void AdsManager::Start() {
    if (isCopy_ || started_) return;
    started_ = true;
    LogInfoEvent("AdsManager: Start method call.");
    // OnLateFrame looks for a change from offline to online, so it needs a true starting state.
    // The value is not refreshed until the provider choice has been made.
    _noInternet = NoInternet();
    // The hook reports changes only: the scene the manager starts in is the current one until then.
    if (_currentSceneName.empty()) _currentSceneName = engine::World().SceneName();
}

bool AdsManager::NoInternet() const {
    return !AccountServices::Get().Reachable();
}

// _isInitialized has three states: empty before initialization or after a failure, false while it
// runs, and true once it has succeeded. Only the last one lets ads load or show.
bool AdsManager::Ready() const {
    return _adsProvider && _isInitialized == true;
}

// Stores the settings only; OnLateFrame makes the choice. Settings that come after the choice are
// parsed too, but do not replace the provider.
void AdsManager::SetAdsProviderSettings(const std::string& settings) {
    Log("AdsManager: Ads Provider Settings received: " + settings);
    _adsProviderSettings.ParseSettings(settings);
    _isAdsProviderSettingsReceived = true;
}

void AdsManager::SetBannerAdEnabled(bool inMenu, bool beforeAndAfterPlayMode, bool inPlayMode) {
    // Until this is set, OnLateFrame holds banner requests back, so no banner is judged by flags
    // that have not arrived.
    _isBannerAdEnabledSettingsUpdated = true;
    Log("AdsManager: SetBannerAdEnabled method called. ");
    _isBannerAdEnabledInMenu = inMenu;
    _isBannerAdEnabledBeforeAndAfterPlayMode = beforeAndAfterPlayMode;
    _isBannerAdEnabledInPlayMode = inPlayMode;
    ShowBannerAdWhenReady();
}

void AdsManager::OnActiveSceneChanged(const std::string& sceneName) {
    // The name must be stored before a banner is requested, because ShowBannerAd decides by it.
    _currentSceneName = sceneName;
    ShowBannerAdWhenReady();
}

void AdsManager::OnLateFrame() {
    if (isCopy_) return;
    if (!_isConfigured) {
        if (!_isAdsProviderSettingsReceived) return;
        // Set before the choice, so that settings naming no usable network are not tried again
        // every frame.
        _isConfigured = true;
        const AdsServices& networks = AdsServices::Get();
        switch (_adsProviderSettings.GetEnabledProviderType()) {
            case Type::SecondNetwork:
                // Without this network's service the provider stays null, Ready() stays false, and
                // the load and show methods return early.
                if (networks.second)
                    _adsProvider = std::make_unique<SecondNetworkAdsProvider>(*networks.second);
                break;
            case Type::Mediation:
                if (networks.mediation)
                    _adsProvider = std::make_unique<MediationAdsProvider>(*networks.mediation);
                break;
            default:
                break;
        }
        if (_adsProvider) {
            InitializeAdsProvider();
        } else {
            Log("AdsManager: No Ads Provider for " + _adsProviderSettings.GetEnabledProviderTitle() + ".");
        }
        return;
    }
    bool wasOffline = _noInternet;
    _noInternet = NoInternet();
    // Acts on the frame where the connection returns, not on every online frame. Attempts used up
    // while offline are forgotten: with a maximum of 3 and a counter at 4, loading would stay
    // refused, but from 0 the next attempt is number 1.
    if (wasOffline && !_noInternet) {
        Log("AdsManager: Internet connection estabilished.");
        _currentRewardedAdLoadAttempts = 0;
        _currentRewardedInterstitialAdLoadAttempts = 0;
        _currentInterstitialAdLoadAttempts = 0;
        LoadRewardedAd();
        LoadInterstitialAd();
        ShowBannerAdWhenReady();
    }
    // Needs a ready provider, a pending request and received banner settings. The request is
    // cleared before the load, so one request gives one load, and false leaves the decision to the
    // scene rules.
    if (_isInitialized == true && _showBannerAdWhenReady && _isBannerAdEnabledSettingsUpdated) {
        _showBannerAdWhenReady = false;
        CreateBannerAdViewAndShow(false);
    }
}

void AdsManager::InitializeAdsProvider() {
    if (_isInitialized.has_value()) Log("AdsManager: InitializeAdsProvider method has been called recently.");
    // Set before Init, so that Ready() stays false until the result arrives.
    _isInitialized = false;
    LogInfoEvent("AdsManager: " + _adsProviderSettings.GetEnabledProviderTitle() +
                 " Ads Provider Initializing.");
    _adsProvider->Init([this](const AdsProviderAbstract::InitializationResult& r) {
        OnAdsProviderInitializationFinished(r);
    });
}

void AdsManager::OnAdsProviderInitializationFinished(
    const AdsProviderAbstract::InitializationResult& result) {
    if (result.IsSuccess) {
        Log("AdsManager: Ads Provider initialization complete.");
        _isInitialized = true;
        // Only these two kinds are loaded up front; a rewarded interstitial is loaded when the
        // rewarded attempts run out.
        LoadRewardedAd();
        LoadInterstitialAd();
    } else {
        LogCritical("AdsManager: Ads Provider initialization failed.");
        // Back to empty rather than false, which stands for an initialization still running.
        _isInitialized.reset();
    }
}

namespace {

// One kind's series step: a loaded mark starts a new series. True when another attempt may go.
bool NextAttempt(std::optional<std::uint8_t>& mark, int& counter, int max, const std::string& what) {
    // With max 3 and no mark, a counter at 0 allows attempts 1, 2 and 3; the fourth call makes it
    // 4 and returns false. Later calls keep counting up and stay refused until the counter is
    // reset or a loaded mark starts again at 1.
    if (mark) {
        mark.reset();
        counter = 1;
    } else {
        ++counter;
    }
    Log("AdsManager: Loading " + what + " ad method call. Attempt #" + std::to_string(counter));
    return counter <= max;
}

}  // namespace

// Retries by calling itself from the load callback, so each attempt starts only after the one
// before has failed. When the series is used up, it turns to the rewarded interstitial kind as a
// substitute.
void AdsManager::LoadRewardedAd() {
    if (!Ready()) return;
    if (!NextAttempt(_rewardedAd, _currentRewardedAdLoadAttempts, _maxAdLoadAttempts, "Rewarded")) {
        LogCritical(
            fmt::format("AdsManager: Rewarded ad failed to load after {} attempts. Attempt to load "
                        "Rewarded Interstitial ad.",
                        _maxAdLoadAttempts));
        return LoadRewardedInterstitialAd();
    }
    _adsProvider->LoadRewardedAd([this](const AdsProviderAbstract::AdLoadingResult& r) {
        // Showing needs both this flag and the loaded mark. The next load clears the mark at once,
        // so the old ad no longer counts as available while its replacement is loading, although
        // this flag is still true.
        _canShowRewardedAd = r.IsSuccess;
        if (r.IsSuccess) {
            _rewardedAd = 1;
            return Log("AdsManager: Rewarded ad loaded successful.");
        }
        LogCritical("AdsManager: Rewarded ad failed to load an ad with error : " + r.Error);
        LoadRewardedAd();
    });
}

// Works like LoadRewardedAd, but is the last resort: when its own attempts run out, it only logs.
void AdsManager::LoadRewardedInterstitialAd() {
    if (!Ready()) return;
    if (!NextAttempt(_rewardedInterstitialAd, _currentRewardedInterstitialAdLoadAttempts, _maxAdLoadAttempts,
                     "Rewarded Interstitial")) {
        return LogCritical(
            fmt::format("AdsManager: Rewarded Interstitial ad failed to load after {} attempts. "
                        "No more ads will be loaded in the current session.",
                        _maxAdLoadAttempts));
    }
    _adsProvider->LoadRewardedInterstitialAd([this](const AdsProviderAbstract::AdLoadingResult& r) {
        _canShowRewardedInterstitialAd = r.IsSuccess;
        if (r.IsSuccess) {
            _rewardedInterstitialAd = 1;
            // Gives the rewarded kind a fresh series, so the next LoadRewardedAd tries that kind
            // again instead of coming straight back here.
            _currentRewardedAdLoadAttempts = 0;
            return Log("AdsManager: Rewarded Interstitial ad loaded successful");
        }
        LogCritical("AdsManager: Rewarded Interstitial ad failed to load with error : " + r.Error);
        LoadRewardedInterstitialAd();
    });
}

// Has no substitute kind, so a used-up series ends with the log line.
void AdsManager::LoadInterstitialAd() {
    if (!Ready()) return;
    if (!NextAttempt(_interstitialAd, _currentInterstitialAdLoadAttempts, _maxAdLoadAttempts,
                     "Interstitial")) {
        return LogCritical(
            fmt::format("AdsManager: Interstitial ad failed to load after {} attempts. No more ads "
                        "will be loaded in the current session.",
                        _maxAdLoadAttempts));
    }
    _adsProvider->LoadInterstitialAd([this](const AdsProviderAbstract::AdLoadingResult& r) {
        _canShowInterstitialAd = r.IsSuccess;
        if (r.IsSuccess) {
            _interstitialAd = 1;
            _currentInterstitialAdLoadAttempts = 0;
            return Log("AdsManager: Interstitial ad loaded successful");
        }
        LogCritical("AdsManager: Interstitial ad failed to load with error : " + r.Error);
        LoadInterstitialAd();
    });
}

// Prefers a rewarded ad, then a rewarded interstitial. With neither available, the reward callback
// is dropped without being called and only a reload is started. Each show branch returns, so the
// callback is moved at most once.
void AdsManager::ShowRewardedAd(std::function<void(RewardInternal)> rewardCallback) {
    Log("AdsManager: Show Rewarded ad method call.");
    if (!Ready()) return Log("AdsManager: No ready Ads Provider, nothing to show.");
    if (_rewardedAd && _canShowRewardedAd) {
        // The first and last callbacks both load a replacement, whether the ad was shown or failed
        // to open. The loaded mark is still set then, so the new series begins at attempt 1.
        return _adsProvider->ShowRewardedAd(
            [this] {
                Event(IngameEvent::Ads_Rwd_Sucessfull);
                LoadRewardedAd();
            },
            std::move(rewardCallback),
            [this](const std::string& error) {
                Event(IngameEvent::Ads_Rwd_Failed);
                LogCritical("AdsManager: Rewarded ad failed to open full screen content with error : " +
                            error);
                LoadRewardedAd();
            });
    }
    if (_rewardedInterstitialAd && _canShowRewardedInterstitialAd) {
        LogCritical(
            "AdsManager: Rewarded ad is null or CanShowAd is false. Attempt to show rewarded interstitial "
            "ad instead.");
        return _adsProvider->ShowRewardedInterstitialAd(
            [this] {
                Event(IngameEvent::Ads_RwdIntr_Sucessfull);
                // Reloads the substitute kind, not the rewarded one.
                LoadRewardedInterstitialAd();
            },
            std::move(rewardCallback),
            [this](const std::string& error) {
                Event(IngameEvent::Ads_RwdIntr_Failed);
                LogCritical(
                    "AdsManager: Rewarded Interstitial ad failed to open full screen content with error : " +
                    error);
                LoadRewardedInterstitialAd();
            });
    }
    LogCritical(
        "AdsManager: Rewarded and Rewarded Interstitial ad is null or CanShowAd is false. Ad can't be "
        "showed. Reward will not be earned. Attempt to reload ad.");
    // If the rewarded attempts are already used up, this call goes straight on to the rewarded
    // interstitial.
    LoadRewardedAd();
}

// Shows a loaded interstitial, or starts a load for a later call; the present call does not wait
// for that load.
void AdsManager::ShowInterstitialAd(std::function<void(RewardInternal)> rewardCallback) {
    Log("AdsManager: Show Interstitial ad method call.");
    if (!Ready()) return Log("AdsManager: No ready Ads Provider, nothing to show.");
    if (_interstitialAd && _canShowInterstitialAd) {
        return _adsProvider->ShowInterstitialAd(
            [this] {
                Event(IngameEvent::Ads_Intr_Sucessfull);
                LoadInterstitialAd();
            },
            std::move(rewardCallback),
            [this](const std::string& error) {
                Event(IngameEvent::Ads_Intr_Failed);
                LogCritical("AdsManager: Interstitial ad failed to open full screen content with error : " +
                            error);
                LoadInterstitialAd();
            });
    }
    LogCritical(
        "AdsManager: Interstitial ad is null or CanShowAd is false. Ad can't be showed. Attempt to reload "
        "ad.");
    // After a used-up series this only logs again, until a restored connection resets the counter.
    LoadInterstitialAd();
}

void AdsManager::ShowBannerAdBeforeAndAfterPlay() {
    // Forces the banner, because the scene rules know only the menu and play flags and would
    // ignore this one.
    if (_isBannerAdEnabledBeforeAndAfterPlayMode) CreateBannerAdViewAndShow(true);
}

void AdsManager::CreateBannerAdViewAndShow(bool forceShow) {
    if (!Ready()) return;
    Log("AdsManager: CreateBannerAdView method call.");
    if (_bannerAdView) {
        Log("AdsManager: BannerAdView exists, destroing.");
        // The old view goes before the new load starts, so TryGetBannerSize reports its
        // placeholder height in the meantime.
        _bannerAdView.reset();
    }
    // forceShow is copied into the callback, since the load may finish after this method has
    // returned.
    _adsProvider->LoadBannerAd([this, forceShow](const AdsProviderAbstract::AdLoadingResult& r) {
        if (!r.IsSuccess) {
            Event(IngameEvent::Ads_Bnr_Failed);
            LogCritical("AdsManager: Banner ad failed to load an ad with error : " + r.Error);
            _canShowBannerAd = false;
            return;
        }
        Event(IngameEvent::Ads_Bnr_Sucessfull);
        // The presence of the view tells TryGetBannerSize that the provider's height can be used.
        _bannerAdView = BannerViewInternal{};
        Log("AdsManager: Banner view loaded an ad.");
        Log(fmt::format("Ad Height: {0}", _adsProvider->GetBannerAdHeight()));
        // Must be set before ShowBannerAd, which ends in a test of this flag.
        _canShowBannerAd = true;
        Log(std::string("AdsManager: BannerAdView ") + "created" + ".");
        ShowBannerAd(forceShow);
    });
}

void AdsManager::ShowBannerAd(bool forceShow) {
    Log("AdsManager: ShowBannerAd method called.");
    // Any scene other than these two gets a banner only through forceShow. The test uses the name
    // stored by the manager, while the log lines print the engine's current one.
    bool sceneAllows = (_currentSceneName == "Menu" && _isBannerAdEnabledInMenu) ||
                       (_currentSceneName == "Playmode" && _isBannerAdEnabledInPlayMode);
    const std::string& active = engine::World().SceneName();
    if (forceShow || sceneAllows) {
        Log("AdsManager: Banner ad enabled for current scene: " + active);
        LoadBannerAdIntoTheView();
    } else {
        Log("AdsManager: Banner ad disabled for current scene: " + active);
    }
}

void AdsManager::LoadBannerAdIntoTheView() {
    Log("AdsManager: LoadBannerAdIntoTheView method call.");
    // The flag holds the result of the latest finished banner load; after a failed one, nothing is
    // shown.
    if (!_canShowBannerAd) return Log("AdsManager: BannerAdView is not ready.");
    _adsProvider->ShowBannerAd([] { Log("AdsManager: Banner ad closed/collapsed."); },
                               [](const std::string& error) {
                                   LogCritical("AdsManager: Banner ad failed to show with error : " + error);
                               });
}

// Tells the layout how much height to leave for a banner. It returns false with a zero size when
// there is no manager or provider, or when the placement is switched off.
bool AdsManager::TryGetBannerSize(AdPlacement placement, engine::Vec2& size) {
    size = {0, 0};
    if (!_instance.Alive() || !_instance->_adsProvider) return false;
    const AdsManager& m = *_instance;
    bool on = placement == AdPlacement::menu              ? m._isBannerAdEnabledInMenu
              : placement == AdPlacement::playmodeLoading ? m._isBannerAdEnabledBeforeAndAfterPlayMode
              : placement == AdPlacement::playmode        ? m._isBannerAdEnabledInPlayMode
                                                          : false;
    if (!on) return false;
    // A loaded banner of height 50 gives 60, a fifth more than its own height; before one is
    // loaded, 100 is reserved. The width stays 0.
    size = {0, m._bannerAdView ? static_cast<float>(m._adsProvider->GetBannerAdHeight()) * 1.2f : 100.0f};
    return true;
}

void AdsManager::OnAppPause(bool paused) {
    // Needs only a provider, not a finished initialization, so pauses during start-up are passed
    // on too.
    if (_adsProvider) _adsProvider->OnApplicationPaused(paused);
}

void AdsManager::OnDisable() {
    if (isCopy_) return;
    Log("AdsManager: Ads component disabled. ");
}

void AdsManager::OnDestroyed() {
    // A copy's end must leave no trace in the log and must not touch the initialization state.
    if (isCopy_) return;
    LogError("AdsManager: Ads component destroyed. ");
    if (_instance.Get() == this) _isInitialized.reset();
}

}  // namespace game
