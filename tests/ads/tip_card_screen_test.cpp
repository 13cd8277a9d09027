// The tip card and the banner as the player sees them, over the real ad setup.
#include <gtest/gtest.h>

#include "content/ads/ads_setup.hpp"
#include "content/ads/tip_card_view.hpp"
#include "content/ui/kit.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/orientation.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/watch_ad_exit_screen.hpp"
#include "support/harness.hpp"

namespace game {
namespace {

// Scene 0 carries the ads managers, and scene 1 is a bare level with a Pause button in a top bar.
// Both are registered before the first load, so a test can move between them by number.
support::LaunchOptions WithAds() {
    return {.configure = [](engine::Engine& e) {
        e.AddSystem<content::ads::AdsSetup>(e, [](const services::ScheduledNotification&) { return true; });
        e.RegisterScene(0, "Menu", [](engine::Engine& w) {
            content::ads::AddAdsManagers(w);
            w.CreateObject("scene hook").Add<Orientation>();
        });
        e.RegisterScene(1, "Playmode", [](engine::Engine& w) {
            engine::Object& hud = content::kit::Screen(w);
            engine::Object& top = content::kit::Place(hud, {40, 20, 300, 120}, "top");
            content::kit::DarkButton(top, "Pause").GetObject().name = "Pause";
            // The margin is handed the bar's transform, not the button's. The tests see the bar
            // move through the Pause button placed in it.
            w.CreateObject("margin").Add<AdPlaymodeMargin>().transforms = {
                engine::Handle<engine::ui::RectTransform>(top.Get<engine::ui::RectTransform>())};
        });
        e.LoadScene(0);
    }};
}

TEST(TipCardScreen, ARewardedCardCountsDownAndRewardsOnce) {
    support::Harness game(WithAds());
    AdsManager::_instance->SetAdsProviderSettings("second:1");
    game.Frames(5);
    int rewards = 0;
    AdsManager::_instance->ShowRewardedAd([&](RewardInternal) { ++rewards; });
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    game.Screenshot("rewarded_card");
    // Waits out the card's countdown before closing it. The result of Press is not checked here;
    // the single reward and the missing CloseAd show that the press landed.
    game.Seconds(5.5);
    game.Press("CloseAd");
    game.Frames(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(game.FindUi("CloseAd"), nullptr);
}

TEST(TipCardScreen, AnInterstitialClosesAtOnceWithoutReward) {
    support::Harness game(WithAds());
    AdsManager::_instance->SetAdsProviderSettings("second:1");
    game.Frames(5);
    int rewards = 0;
    AdsManager::_instance->ShowInterstitialAd([&](RewardInternal) { ++rewards; });
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    // No time passes between the card appearing and this press, so a countdown on an interstitial
    // would fail the test.
    EXPECT_TRUE(game.Press("CloseAd"));
    game.Frames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(game.FindUi("CloseAd"), nullptr);
}

TEST(TipCardScreen, TheInPlayBannerKeepsItsSpaceFreeOfControls) {
    support::Harness game(WithAds());
    AdsManager::_instance->SetAdsProviderSettings("mediation:1");
    // Only the third flag, the in-play place, is on. The menu's place is off, so going back to
    // scene 0 has to take the banner away.
    AdsManager::_instance->SetBannerAdEnabled(false, false, true);
    game.Frames(5);
    game.Engine().LoadScene(1);
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    ASSERT_TRUE(game.WaitForObject("Banner"));
    game.Frames(2);
    game.Screenshot("banner_in_play");
    EXPECT_EQ(game.CannotPress("Pause"), "");
    game.Engine().LoadScene(0);
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Frames(3);
    // The desk's own state and the object on screen are checked separately, since either could
    // outlast the other.
    EXPECT_FALSE(game.Engine().GetSystem<content::ads::AdsSetup>()->Desk().Banner().has_value());
    EXPECT_EQ(game.Engine().SceneName(), "Menu");
    EXPECT_EQ(game.FindUi("Banner"), nullptr) << "the menu place is off";
}

// The banner over the result screens opens after the level began: the HUD's bar steps down
// out of its way rather than lying under it.
TEST(TipCardScreen, ABannerOpenedDuringALevelStepsTheHudDown) {
    support::Harness game(WithAds());
    AdsManager::_instance->SetAdsProviderSettings("mediation:1");
    // Only the second flag is on, so starting the level shows nothing by itself. The banner has to
    // come from the explicit call below, after the bar has already been laid out.
    AdsManager::_instance->SetBannerAdEnabled(false, true, false);
    game.Frames(5);
    game.Engine().LoadScene(1);
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    game.Frames(3);
    EXPECT_EQ(game.FindUi("Banner"), nullptr);
    AdsManager::_instance->ShowBannerAdBeforeAndAfterPlay();
    ASSERT_TRUE(game.WaitForObject("Banner"));
    game.Frames(2);
    EXPECT_EQ(game.CannotPress("Pause"), "");
    // A second banner in the same level does not step it further.
    const float y = game.FindUi("Pause")->Get<engine::ui::RectTransform>()->ScreenRect().y;
    AdsManager::_instance->ShowBannerAdBeforeAndAfterPlay();
    // y was read after the first step had been made, so these frames give a wrongly repeated step
    // time to show as a different y.
    game.Frames(5);
    EXPECT_FLOAT_EQ(game.FindUi("Pause")->Get<engine::ui::RectTransform>()->ScreenRect().y, y);
}

}  // namespace
}  // namespace game
