#include "game/ads/watch_ad_exit_screen.hpp"

#include <fmt/format.h>

#include "game/ads/ads_log.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/rewarded_offer.hpp"

namespace game {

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
    engine::Handle<WatchAdExitScreen> self(this);
    ads::ShowRewarded({"Ads:WatchAdRewarded_Show", "Ads:WatchAdRewarded", "WatchAdExitScreen_ShowRewardedAd"},
                      [self] {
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
    const engine::Vec2 wanted{size.x * 1.55f, size.y * 1.55f};
    const engine::Vec2 step = wanted - margin;
    margin = wanted;
    ads::Log(fmt::format("move {0}", margin.y));
    // The banner is at the top and y grows down here: out of its way is down. Only the change
    // is applied, so the start and a banner opened later do not both step the HUD.
    for (auto& t : transforms) {
        if (t.Alive()) t->position = {t->position.x - step.x, t->position.y + step.y};
    }
}

}  // namespace game
