#include "game/ads/pause_skip_offer.hpp"

#include "game/accounts/account_services.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/results_ads.hpp"

namespace game {

namespace {
constexpr const char* kPlacement = "PauseScreen_XPauseSkip";

void Design(const std::string& name) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(name);
}
void AdEvent(const std::string& action) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics)
        a->AdEvent(action, ads::kAdNetworkLabel, kPlacement);
}
}  // namespace

void PauseSkipOffer::OnEnable() {
    const bool run = isXLivesRun && isXLivesRun();
    if (engine::Object* panel = _pauseAdsSkipX.Get()) panel->SetActive(run);
    if (!run || wired_) return;
    wired_ = true;
    if (engine::ui::Button* button = _pauseAdsButton.Get())
        button->onClick.Subscribe(*this, [this] { ShowAd(); });
}

void PauseSkipOffer::ShowAd() {
    Design("Ads:XPauseSkip_Show");
    AdEvent("show_rewarded_video");
    if (!AdsManager::_instance.Alive()) return;
    engine::Handle<PauseSkipOffer> self(this);
    AdsManager::_instance->ShowRewardedAd([self](RewardInternal) {
        Design("Ads:XPauseSkip");
        AdEvent("reward_received_rewarded_video");
        if (self.Alive()) self->realyNeedToSkipThisLevel = true;
    });
}

void PauseSkipOffer::OnFrame() {
    if (!realyNeedToSkipThisLevel) return;
    realyNeedToSkipThisLevel = false;
    if (skipLevel) skipLevel();
}

}  // namespace game
