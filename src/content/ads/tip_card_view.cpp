/*
 * Mirrors the desk's state on screen: each frame it compares the desk's card and banner with the
 * objects it has built, then opens, closes or rebuilds them. The close button only reports to the
 * desk, and the card's objects go once the desk holds no card. Nothing is drawn until the static
 * desk pointer is set.
 */
#include "content/ads/tip_card_view.hpp"

#include <fmt/format.h>

#include <cmath>

#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/watch_ad_exit_screen.hpp"

namespace content::ads {

namespace eui = engine::ui;

void TipCardView::OnCreate() {
    // A second view, made when its scene loads again, switches itself off; otherwise two views
    // would draw the same desk.
    if (instance_.Alive()) return SetEnabled(false);
    instance_ = engine::Handle<TipCardView>(this);
    engine::World().Keep(GetObject());
}

float TipCardView::BannerHeight() {
    int h = 50;
    if (game::AdsManager::_instance.Alive() && game::AdsManager::_instance->Provider())
        h = game::AdsManager::_instance->Provider()->GetBannerAdHeight();
    // With the fallback of 50 this gives 50 * 1.2 * 1.55 = 93.
    return static_cast<float>(h) * 1.2f * 1.55f;
}

void TipCardView::OnFrame() {
    if (!desk) return;
    const auto& card = desk->Card();
    if (card && !card_.Alive()) OpenCard(*card);
    if (!card && card_.Alive()) CloseCard();
    if (card && countdown_.Alive() && left_ > 0) {
        // Unscaled time keeps the countdown running when the game's time scale is zero. Rounding
        // up shows 1 until the time is really over, and "Reward earned" is written once, on the
        // frame that crosses zero.
        left_ -= engine::World().GetTime().unscaledDeltaTime;
        countdown_->text = left_ > 0 ? fmt::format("Reward in {}", static_cast<int>(std::ceil(left_)))
                                     : std::string("Reward earned");
    }
    SyncBanner();
}

void TipCardView::OpenCard(const services::TipCard& card) {
    engine::Engine& world = engine::World();
    std::vector<eui::Button*> buttons;
    engine::Object& screen = kit::Dialog(world, "Bopvex tip", card.text, {"Close"}, &buttons);
    screen.name = "TipCard";
    world.Keep(screen);
    buttons[0]->GetObject().name = "CloseAd";
    // A card without a reward starts at 0, so closing it counts as watched at once.
    left_ = card.rewarded() ? card.seconds : 0;
    if (card.rewarded()) {
        // Relies on the dialog's nesting: the panel must be exactly two parents above the button.
        engine::Object& panel = *buttons[0]->GetObject().Parent()->Parent();
        countdown_ = engine::Handle<eui::Text>(
            &kit::Label(panel, "", theme::kBodySize, theme::kGold, eui::Align::Center, true));
    }
    buttons[0]->onClick.Subscribe(screen, [this] {
        bool watched = left_ <= 0;
        if (desk) desk->Finish(watched);
    });
    card_ = engine::Handle<engine::Object>(&screen);
}

void TipCardView::CloseCard() {
    engine::World().Destroy(*card_);
    // Cleared handles let OnFrame open the next card.
    card_ = {};
    countdown_ = {};
}

void TipCardView::SyncBanner() {
    const auto& banner = desk->Banner();
    if (!banner) {
        if (banner_.Alive()) engine::World().Destroy(*banner_);
        banner_ = {};
        return;
    }
    // Past this point the banner is new or its text has changed, so the canvas is built afresh and
    // the HUD check below runs once per build, not each frame.
    if (banner_.Alive() && bannerText_ == banner->text) return;
    if (banner_.Alive()) engine::World().Destroy(*banner_);
    engine::Engine& world = engine::World();
    engine::Object& root = world.CreateObject("BannerCanvas");
    root.Add<eui::RectTransform>();
    root.Add<eui::Canvas>().sortOrder = 90;
    world.Keep(root);
    engine::Object& strip = kit::Place(root, {0, 0, 1080, BannerHeight()}, "Banner");
    kit::Paint(strip, {}, theme::kRaised, true);  // the strip takes the touches in its space
    kit::Overlay(strip, banner->text, theme::kBodySize * 0.8f, theme::kGold, eui::Align::Center, false, 24,
                 24);
    bannerText_ = banner->text;
    banner_ = engine::Handle<engine::Object>(&root);
    // A banner opened after the level began (the one over the result screens) would cover the
    // HUD's bar: the HUD steps down under it.
    for (auto* margin : world.FindComponents<game::AdPlaymodeMargin>()) {
        if (margin->margin.y < BannerHeight()) margin->Move({0, BannerHeight() / 1.55f});
    }
}

}  // namespace content::ads
