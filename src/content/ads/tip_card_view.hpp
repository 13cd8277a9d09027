#pragma once
// Draws the desk's tip card and banner. A card is a panel over a dimmed screen with the tip, a
// countdown for rewarded cards and a close button; closing a rewarded card before the countdown
// ends forfeits the reward. The banner is a strip across the top that keeps its space for itself.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/text.hpp"
#include "services/ads/tip_card_desk.hpp"

namespace content::ads {

class TipCardView : public engine::Component {
  public:
    static inline services::TipCardDesk* desk = nullptr;

    void OnCreate() override;
    void OnFrame() override;

    /// The banner strip's height in reference pixels (the space the HUD gives it).
    static float BannerHeight();

  private:
    void OpenCard(const services::TipCard& card);
    void CloseCard();
    void SyncBanner();

    static inline engine::Handle<TipCardView> instance_;  // one view draws the desk
    engine::Handle<engine::Object> card_, banner_;
    engine::Handle<engine::ui::Text> countdown_;
    std::string bannerText_;
    float left_ = 0;
};

}  // namespace content::ads
