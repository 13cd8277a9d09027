/*
 * Counts defeats and wins in the stored preferences and picks what to show after each result.
 * TryShowAds raises the count of its kind; a multiple of the period brings an interstitial, any
 * other count the banner. An interstitial after a defeat also clears the wins, while one after a
 * win leaves the defeats alone.
 */
#include "game/ads/results_ads.hpp"

#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/ads/ads_log.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

namespace {

void DesignEvent(const std::string& name) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(name);
}

void AdEvent(const std::string& action, const std::string& placement) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics)
        a->AdEvent(action, ads::kAdNetworkLabel, placement);
}

}  // namespace

void ResultAdsCounter::Read(const std::string& key) {
    currentDefeats = engine::Preferences::Shared().GetInt(key, 0);
}

void ResultAdsCounter::Write(const std::string& key) const {
    engine::Preferences::Shared().SetInt(key, currentDefeats);
}

// Stores the new count before testing it. A remote value of 0 falls back to the component's own,
// and a period of 0 in both gives false, which also avoids a modulo by zero. With a period of 3,
// counts 3, 6 and 9 return true.
bool ResultAdsCounter::Count(const std::string& key, int remoteMax, int remotePeriod) {
    ++currentDefeats;
    Write(key);
    int max = remoteMax != 0 ? remoteMax : maxDefeats;
    int period = remotePeriod != 0 ? remotePeriod : maxDefeatsForShortAd;
    ads::Log("Current Defeats: " + std::to_string(currentDefeats) +
             " | Current Max Defeats: " + std::to_string(max));
    return period != 0 && currentDefeats % period == 0;
}

void ads::ShowResultInterstitial() {
    AdEvent("show_interstitial", "defeat_Interstitial");
    DesignEvent("Ads:DefeatInterstitialAd_Show");
    if (!AdsManager::_instance.Alive()) return;
    AdsManager::_instance->ShowInterstitialAd([](RewardInternal) {
        DesignEvent("Ads:DefeatInterstitialAd_Reward");
        AdEvent("reward_received_interstitial", "defeat_Interstitial");
        ads::Log("Interstitial Short!");
    });
}

namespace {
void ShowBanner() {
    if (AdsManager::_instance.Alive()) AdsManager::_instance->ShowBannerAdBeforeAndAfterPlay();
}
}  // namespace

void DefeatAds::TryShowAds() {
    if (!_instance.Alive()) return;
    // While the hook reports a run, the defeat is not counted and neither ad is shown.
    if (isXLivesRun && isXLivesRun()) return;
    if (_instance->Count(defeatAds, remote_Defeats, remote_Defeats_For_Short_Ad)) {
        // Wins start over, so the next win interstitial is a full period away.
        WinAds::ResetAds();
        ads::ShowResultInterstitial();
    } else {
        ShowBanner();
    }
}

void DefeatAds::ShowAd() {
    if (AdsManager::_instance.Alive()) {
        // The reward can arrive after this component is gone, so the callback checks a handle
        // instead of using this.
        engine::Handle<DefeatAds> self(this);
        AdsManager::_instance->ShowRewardedAd([self](RewardInternal) {
            DesignEvent("Ads:DefeatRewardedAd");
            ads::Log("Rewarded!");
            AdEvent("reward_received_rewarded_video", "defeatAds");
            if (self.Alive()) {
                self->currentDefeats = 0;
                self->Write(defeatAds);
            }
        });
    }
    currentDefeats = 0;
    Write(defeatAds);
}

void WinAds::TryShowAds() {
    if (!_instance.Alive()) return;
    if (_instance->Count(winAds, remote_Wins, remote_Wins_For_Short_Ad)) {
        ads::ShowResultInterstitial();
    } else {
        ShowBanner();
    }
}

// Clears the stored count even without a live instance, so a later Read starts from 0.
void WinAds::ResetAds() {
    if (_instance.Alive()) _instance->currentDefeats = 0;
    engine::Preferences::Shared().SetInt(winAds, 0);
}

}  // namespace game
