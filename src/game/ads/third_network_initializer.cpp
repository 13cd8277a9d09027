/*
 * Runs one ad network from consent to reload. Start settles consent and StartNetwork registers the
 * listener, whose events mark loaded ads in held_ and call Load again after a failure or a close.
 * The show methods use only an ad that is both held and ready, and otherwise ask for a load.
 * Banners mostly go another way: new settings or a new scene raise a flag, which OnLateFrame turns
 * into CreateBanner once the network is up. Loading and showing do nothing until the shared
 * _isInitialized is true.
 */
#include "game/ads/third_network_initializer.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/ads/ads_log.hpp"
#include "game/ads/ads_services.hpp"

namespace game {

using services::AdFormat;

namespace {
constexpr const char* kConsentKey = "third_network_consent";  // 1 personalised, 0 not
constexpr int kBannerHeight = 50;

// Gives a full-screen kind its index in held_. A banner would land on 2, the interstitial's slot,
// so the listener filters banners out first.
int Slot(AdFormat f) {
    return f == AdFormat::kRewarded ? 0 : f == AdFormat::kRewardedInterstitial ? 1 : 2;
}
// The log gets this as an error, analytics as a "warning"; without analytics only the log has it.
void Warn(const std::string& line) {
    ads::LogError(line);
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->ErrorEvent("warning", line);
}
}  // namespace

void ThirdNetworkInitializer::OnCreate() {
    // The first live object becomes the shared instance and a later one asks for its own
    // destruction. isCopy_ keeps Start, OnLateFrame and OnDestroyed from touching shared state if
    // they still run on the copy.
    if (_instance.Alive()) {
        isCopy_ = true;
        engine::World().Destroy(GetObject());
        return;
    }
    _instance = engine::Handle<ThirdNetworkInitializer>(this);
    engine::World().Keep(GetObject());
}

bool ThirdNetworkInitializer::Reachable() const {
    return AccountServices::Get().Reachable();
}

void ThirdNetworkInitializer::Start() {
    if (isCopy_) return;
    // A network set beforehand wins over the one from the ad services.
    if (!network) network = AdsServices::Get().consent;
    ads::LogInfoEvent("ThirdNetworkInitializer: Start.");
    // Remembered so that OnLateFrame can notice the change from offline to online.
    _noInternet = !Reachable();
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A stored answer is reused without showing the form. With neither an answer nor a form,
    // GetInt falls back to 0 and the network is told the ads are not personalised.
    if (prefs.HasKey(kConsentKey) || !gatherConsent) {
        if (network) network->SetConsent(prefs.GetInt(kConsentKey, 0) == 1);
        StartNetwork();
        return ads::LogInfoEvent("ThirdNetworkInitializer: consent obtained or not required.");
    }
    Warn("ThirdNetworkInitializer: consent required, gathering.");
    // The reply may come after this object is gone, so the callback holds a handle and checks it
    // first.
    engine::Handle<ThirdNetworkInitializer> self(this);
    gatherConsent([self](bool personalised, const std::string& error) {
        if (!self.Alive()) return;
        // A failed form stores no answer, so a later start with a form asks again. The network is
        // still started now, with the value that came with the error.
        if (!error.empty()) {
            ads::LogCritical("ThirdNetworkInitializer: consent gathering failed: " + error);
        } else {
            engine::Preferences::Shared().SetInt(kConsentKey, personalised ? 1 : 0);
        }
        if (self->network) self->network->SetConsent(personalised);
        self->StartNetwork();
    });
}

void ThirdNetworkInitializer::StartNetwork() {
    if (!network) return ads::LogError("ThirdNetworkInitializer: no network.");
    if (_isInitialized.has_value()) ads::Log("ThirdNetworkInitializer: the network is already started.");
    // Empty means not started or failed, false means starting, and true means ready.
    _isInitialized = false;
    services::AdListener l;
    engine::Handle<ThirdNetworkInitializer> self(this);
    l.initialised = [self](bool ok, int, const std::string& message) {
        if (!self.Alive()) return;
        if (!ok) {
            ads::LogCritical("ThirdNetworkInitializer: the network failed to start: " + message);
            _isInitialized.reset();
            return;
        }
        ads::Log("ThirdNetworkInitializer: adapter " + self->network->Name() + " ready.");
        // Must be set before the two loads below, because Load returns unless it is true.
        _isInitialized = true;
        self->Load(AdFormat::kRewarded);
        self->Load(AdFormat::kInterstitial);
    };
    l.loaded = [self](AdFormat f) {
        if (!self.Alive()) return;
        if (f == AdFormat::kBanner) return;
        self->held_[Slot(f)] = f;
        // A rewarded interstitial has arrived as the fallback, so rewarded ads get their full
        // number of attempts again.
        if (f == AdFormat::kRewardedInterstitial) self->currentRewardedAdLoadAttempts = 0;
        ads::Log("ThirdNetworkInitializer: ad loaded.");
    };
    l.load_failed = [self](AdFormat f, int, const std::string& m) {
        if (!self.Alive() || f == AdFormat::kBanner) return;
        ads::LogCritical("ThirdNetworkInitializer: ad failed to load: " + m);
        // Load emptied the slot before asking, so this retry counts towards maxAdLoadAttempts.
        self->Load(f);
    };
    l.show_failed = [self](AdFormat f, int, const std::string& m) {
        if (!self.Alive() || f == AdFormat::kBanner) return;
        ads::LogCritical("ThirdNetworkInitializer: ad failed to open: " + m);
        self->Load(f);
    };
    l.shown = [](AdFormat) { ads::Log("ThirdNetworkInitializer: ad opened."); };
    l.rewarded = [self](AdFormat) {
        // reward_ is emptied before the call, so a repeated event pays nothing more and a callback
        // that starts another show can store its own reward.
        if (self.Alive() && self->reward_) std::exchange(self->reward_, nullptr)();
    };
    l.closed = [self](AdFormat f) {
        ads::Log("ThirdNetworkInitializer: ad closed.");
        // The slot still holds the ad just shown, so Load clears it and starts the count again at
        // 1.
        if (self.Alive() && f != AdFormat::kBanner) self->Load(f);
    };
    network->Init(std::move(l));
}

int& ThirdNetworkInitializer::Counter(AdFormat f) {
    return f == AdFormat::kRewarded               ? currentRewardedAdLoadAttempts
           : f == AdFormat::kRewardedInterstitial ? currentRewardedInterstitialAdLoadAttempts
                                                  : currentInterstitialAdLoadAttempts;
}

std::string ThirdNetworkInitializer::Unit(AdFormat f) const {
    switch (f) {
        case AdFormat::kRewarded:
            return isTest ? _rewardedAdTestUnitId : _rewardedAdUnitId;
        case AdFormat::kRewardedInterstitial:
            return isTest ? _rewardedInterstitialAdTestUnitId : _rewardedInterstitialAdUnitId;
        case AdFormat::kInterstitial:
            return isTest ? _interstitialAdTestUnitId : _interstitialAdUnitId;
        case AdFormat::kBanner:
            return isTest ? _bannerAdTestUnitAd : _bannerAdUnitId;
    }
    return "";
}

// Asks for one ad and counts the tries in a row. With a maximum of 5, the first call makes the
// counter 1 and four failures take it to 5, each with a new request; the fifth failure makes it 6
// and no request of that kind follows. A rewarded ad then falls back to a rewarded interstitial,
// which has its own counter, while the other kinds stop.
void ThirdNetworkInitializer::Load(AdFormat f) {
    if (!network || _isInitialized != true) return;
    int& counter = Counter(f);
    // A filled slot means the last load succeeded, so this is a new series and not a retry.
    if (held_[Slot(f)]) {
        held_[Slot(f)].reset();
        counter = 1;
    } else {
        ++counter;
    }
    if (counter > maxAdLoadAttempts) {
        if (f == AdFormat::kRewarded) {
            ads::LogCritical(
                "ThirdNetworkInitializer: rewarded ad failed to load; trying a rewarded interstitial.");
            return Load(AdFormat::kRewardedInterstitial);
        }
        return ads::LogCritical(
            "ThirdNetworkInitializer: no more ads of this kind will be loaded in this run.");
    }
    network->Load(f);
}

// Tries a rewarded ad first, then a rewarded interstitial. Before the network is ready the request
// is dropped and rewardCallback is not called.
void ThirdNetworkInitializer::ShowRewardedAd(std::function<void()> rewardCallback) {
    if (!network || _isInitialized != true) return;
    for (AdFormat f : {AdFormat::kRewarded, AdFormat::kRewardedInterstitial}) {
        if (held_[Slot(f)] && network->IsReady(f)) {
            if (f != AdFormat::kRewarded)
                ads::LogCritical("ThirdNetworkInitializer: showing a rewarded interstitial.");
            // Stored before Show, so that the rewarded event finds it.
            reward_ = std::move(rewardCallback);
            return network->Show(f, Unit(f));
        }
    }
    ads::LogCritical("ThirdNetworkInitializer: no rewarded ad to show.");
    // This counts as an attempt too, so repeated requests with nothing held also move the count
    // towards the fallback.
    Load(AdFormat::kRewarded);
}

void ThirdNetworkInitializer::ShowAd() {
    ShowRewardedAd([] { ads::Log("ThirdNetworkInitializer: rewarded."); });
}

void ThirdNetworkInitializer::ShowInterstitialAd() {
    if (!network || _isInitialized != true) return;
    if (held_[Slot(AdFormat::kInterstitial)] && network->IsReady(AdFormat::kInterstitial))
        return network->Show(AdFormat::kInterstitial, Unit(AdFormat::kInterstitial));
    ads::LogCritical("ThirdNetworkInitializer: no interstitial ad to show.");
    Load(AdFormat::kInterstitial);
}

void ThirdNetworkInitializer::SetBannerAdEnabled(bool inMenu, bool beforeAndAfterPlayMode, bool inPlayMode) {
    // Until this has been set once, OnLateFrame creates no banner and the request stays pending.
    _isBannerAdEnabledSettingsUpdated = true;
    _isBannerAdEnabledInMenu = inMenu;
    _isBannerAdEnabledBeforeAndAfterPlayMode = beforeAndAfterPlayMode;
    _isBannerAdEnabledInPlayMode = inPlayMode;
    ShowBannerAdWhenReady();
}

void ThirdNetworkInitializer::OnActiveSceneChanged(const std::string& sceneName) {
    _currentSceneName = sceneName;
    ShowBannerAdWhenReady();
}

void ThirdNetworkInitializer::ShowBannerAdBeforeAndAfterPlay() {
    // Passes over the scene check in CreateBanner and acts at once, without waiting for the next
    // late frame.
    if (_isBannerAdEnabledBeforeAndAfterPlayMode) CreateBanner(true);
}

void ThirdNetworkInitializer::OnLateFrame() {
    if (isCopy_) return;
    bool wasOffline = _noInternet;
    _noInternet = !Reachable();
    // Only the change from offline to online matters. Zeroing the counters lets kinds that had
    // used up their attempts load again.
    if (wasOffline && !_noInternet) {
        currentRewardedAdLoadAttempts = currentRewardedInterstitialAdLoadAttempts =
            currentInterstitialAdLoadAttempts = 0;
        Load(AdFormat::kRewarded);
        Load(AdFormat::kInterstitial);
        _showBannerAdWhenReady = true;
    }
    if (_isInitialized == true && _showBannerAdWhenReady && _isBannerAdEnabledSettingsUpdated) {
        // Cleared first, so each request is served once.
        _showBannerAdWhenReady = false;
        CreateBanner(false);
    }
}

void ThirdNetworkInitializer::CreateBanner(bool forceShow) {
    if (!network || _isInitialized != true) return;
    // The old banner goes first, so entering a scene where banners are off also removes the one on
    // screen.
    network->HideBanner();
    bannerView_ = true;
    // The names must match exactly; in any other scene only forceShow brings up a banner.
    bool allowed = (_currentSceneName == "Menu" && _isBannerAdEnabledInMenu) ||
                   (_currentSceneName == "Playmode" && _isBannerAdEnabledInPlayMode);
    if (forceShow || allowed) {
        network->ShowBanner(Unit(AdFormat::kBanner));
    } else {
        ads::LogError("ThirdNetworkInitializer: banner is off in scene " + _currentSceneName);
    }
}

// Without a live instance every placement counts as off.
bool ThirdNetworkInitializer::GetBannerAdEnabled(AdPlacement placement) {
    if (!_instance.Alive()) return false;
    const ThirdNetworkInitializer& m = *_instance;
    switch (placement) {
        case AdPlacement::menu:
            return m._isBannerAdEnabledInMenu;
        case AdPlacement::playmodeLoading:
            return m._isBannerAdEnabledBeforeAndAfterPlayMode;
        case AdPlacement::playmode:
            return m._isBannerAdEnabledInPlayMode;
    }
    return false;
}

bool ThirdNetworkInitializer::TryGetBannerSize(AdPlacement placement, engine::Vec2& size) {
    // Zeroed first, so a false result leaves a size of {0, 0}.
    size = {0, 0};
    if (!GetBannerAdEnabled(placement)) return false;
    // The height is 50 * 1.2 = 60 once CreateBanner has run on a ready network, and 100 before
    // that.
    size = {0, _instance->bannerView_ ? kBannerHeight * 1.2f : 100.0f};
    return true;
}

void ThirdNetworkInitializer::OnDestroyed() {
    // _isInitialized is static and outlives the object, so the owner empties it for the next
    // instance; a copy must leave it as it is.
    if (!isCopy_ && _instance.Get() == this) _isInitialized.reset();
}

void ShowRewardedAdButton::OnCreate() {
    button_ = GetObject().Get<engine::ui::Button>();
}

void ShowRewardedAdButton::OnDestroyed() {
    // The button may be gone before this component, hence the check.
    if (button_.Alive()) button_->onClick.Clear();
}

void ShowRewardedAdButton::Reward() {
    ads::Log("Rewarded");
}

}  // namespace game
