/*
 * Hands the ad's reward to the frame loop through a flag, so the level skip runs outside the ad
 * callback.
 */
#include "game/ads/pause_skip_offer.hpp"

#include "game/ads/rewarded_offer.hpp"

namespace game {

void PauseSkipOffer::OnEnable() {
    const bool run = isXLivesRun && isXLivesRun();
    if (engine::Object* panel = _pauseAdsSkipX.Get()) panel->SetActive(run);
    if (!run || wired_) return;
    // OnEnable runs again at later showings; without this flag each would add another click
    // handler.
    wired_ = true;
    if (engine::ui::Button* button = _pauseAdsButton.Get())
        button->onClick.Subscribe(*this, [this] { ShowAd(); });
}

void PauseSkipOffer::ShowAd() {
    engine::Handle<PauseSkipOffer> self(this);
    ads::ShowRewarded({"Ads:XPauseSkip_Show", "Ads:XPauseSkip", "PauseScreen_XPauseSkip"}, [self] {
        if (self.Alive()) self->realyNeedToSkipThisLevel = true;
    });
}

void PauseSkipOffer::OnFrame() {
    if (!realyNeedToSkipThisLevel) return;
    // Cleared before the hook runs, so one reward skips one level.
    realyNeedToSkipThisLevel = false;
    if (skipLevel) skipLevel();
}

}  // namespace game
