#include "game/ads/watch_ad_exit_screen.hpp"

#include <fmt/format.h>

#include "game/accounts/account_services.hpp"
#include "game/ads/ads_log.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/results_ads.hpp"

namespace game {

namespace {
void Design(const std::string& name) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(name);
}
void AdEvent(const std::string& action) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics)
        a->AdEvent(action, ads::kAdNetworkLabel, "WatchAdExitScreen_ShowRewardedAd");
}
}  // namespace

void WatchAdExitScreen::Start() {
    if (wired_) return;
    wired_ = true;
    if (yesButton.Alive()) yesButton->onClick.Subscribe(*this, [this] { OnYesButtonClick(); });
    if (AdButton.Alive()) AdButton->onClick.Subscribe(*this, [this] { ShowAd(); });
}

void WatchAdExitScreen::OnYesButtonClick() {
    if (endRun) endRun();
    if (exitMenu) exitMenu();
}

void WatchAdExitScreen::ShowAd() {
    Design("Ads:WatchAdRewarded_Show");
    AdEvent("show_rewarded_video");
    if (!AdsManager::_instance.Alive()) return;
    engine::Handle<WatchAdExitScreen> self(this);
    AdsManager::_instance->ShowRewardedAd([self](RewardInternal) {
        Design("Ads:WatchAdRewarded");
        AdEvent("reward_received_rewarded_video");
        if (self.Alive()) self->realyNeedToSkipThisLevel = true;
    });
}

void WatchAdExitScreen::OnFrame() {
    if (!realyNeedToSkipThisLevel) return;
    realyNeedToSkipThisLevel = false;
    TryWatchAd();
}

void WatchAdExitScreen::TryWatchAd() {
    if (watchAdReward) watchAdReward();
    Hide();
    if (tryHideRetryButtons) tryHideRetryButtons();
}

void AdPlaymodeMargin::Start() {
    engine::Vec2 size;
    if (AdsManager::TryGetBannerSize(AdsManager::AdPlacement::playmode, size)) Move(size);
}

void AdPlaymodeMargin::Move(engine::Vec2 size) {
    margin = {size.x * 1.55f, size.y * 1.55f};
    ads::Log(fmt::format("move {0}", margin.y));
    // The banner is at the top and y grows down here: out of its way is down.
    for (auto& t : transforms) {
        if (t.Alive()) t->position = {t->position.x - margin.x, t->position.y + margin.y};
    }
}

}  // namespace game
