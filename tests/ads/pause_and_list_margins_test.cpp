// The pause screen's rewarded skip of an X-lives run and the menu lists' room for the banner, over
// the real ad set-up.
#include <gtest/gtest.h>

#include "content/ads/ads_setup.hpp"
#include "content/ads/menu_banner_margins.hpp"
#include "content/ui/kit.hpp"
#include "engine/scene/object.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/pause_skip_offer.hpp"
#include "game/foundation/screen.hpp"
#include "support/harness.hpp"

namespace game {
namespace {

// Launch options for a menu scene over the real ad set-up, with a notification callback that
// accepts everything. The scene function is captured by value because the lambdas run after this
// call has returned. The ad managers are added first, so they exist when the scene's own objects
// are built.
support::LaunchOptions WithAds(std::function<void(engine::Engine&)> scene) {
    return {.configure = [scene](engine::Engine& e) {
        e.AddSystem<content::ads::AdsSetup>(e, [](const services::ScheduledNotification&) { return true; });
        e.RegisterScene(0, "Menu", [scene](engine::Engine& w) {
            content::ads::AddAdsManagers(w);
            scene(w);
        });
        e.LoadScene(0);
    }};
}

// The harness builds the scene in its constructor, and the test picks up the screen here
// afterwards. A test checks Alive before using it, since the handle is shared by the tests and
// could still refer to an earlier screen.
engine::Handle<engine::Object> built;  // the screen the scene made

// A pause panel with the offer, as the play HUD builds it.
void PauseScene(engine::Engine& w) {
    engine::Object& pause = content::kit::Screen(w, 20);
    built = pause;
    pause.name = "Pause";
    auto& offer = pause.Add<PauseSkipOffer>();
    engine::Object& skip = content::kit::Place(pause, {140, 900, 800, 136}, "skip offer");
    engine::ui::Button& watch = content::kit::DarkButton(skip, "Skip level: watch an ad");
    watch.GetObject().name = "PauseSkipAd";
    watch.GetObject().Get<engine::ui::RectTransform>()->Stretch();
    offer._pauseAdsSkipX = skip;
    offer._pauseAdsButton = watch;
    // The panel starts hidden, so that opening it is a step the test takes itself, after setting
    // the hooks.
    pause.SetActive(false);
}

TEST(PauseSkipOffer, OnlyARunOffersItAndAWatchedCardSkipsOnce) {
    bool run = false;
    int skips = 0;
    // Both hooks are static and capture locals of this test by reference, so they are set back to
    // null before those locals go out of scope.
    PauseSkipOffer::isXLivesRun = [&] { return run; };
    PauseSkipOffer::skipLevel = [&] { ++skips; };
    support::Harness game(WithAds(PauseScene));
    AdsManager::_instance->SetAdsProviderSettings("mediation:1");
    game.Frames(5);
    ASSERT_TRUE(built.Alive());
    engine::Object& pause = *built;

    pause.SetActive(true);
    game.Frames(2);
    // CannotPress returns the reason why a control can't be pressed, and an empty text when it
    // can.
    EXPECT_NE(game.CannotPress("PauseSkipAd"), "") << "no run, no offer";
    pause.SetActive(false);

    run = true;
    // Closing and reopening the panel makes it judge the offer again, now with a run going on.
    pause.SetActive(true);
    game.Frames(2);
    game.Screenshot("pause_skip_offer");
    ASSERT_TRUE(game.Press("PauseSkipAd"));
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    // The card has to stay up for its full time before closing it earns the skip. 5.5 seconds
    // covers that, while the second card below is closed straight away.
    game.Seconds(5.5);
    game.Press("CloseAd");
    game.Frames(5);
    EXPECT_EQ(skips, 1);

    // Closed before its time, a card gives nothing.
    game.Press("PauseSkipAd");
    ASSERT_TRUE(game.WaitForObject("CloseAd"));
    game.Press("CloseAd");
    game.Frames(5);
    EXPECT_EQ(skips, 1);
    PauseSkipOffer::isXLivesRun = nullptr;
    PauseSkipOffer::skipLevel = nullptr;
}

TEST(MenuBannerMargin, AListStepsDownOnceWhenTheMenuHasABannerPlace) {
    engine::ui::LayoutGroup* rows = nullptr;
    // rows is captured by reference and filled while the harness is being constructed, so it can
    // be used right after this statement.
    support::Harness game(WithAds([&rows](engine::Engine& w) {
        engine::Object& screen = content::kit::Screen(w, 10);
        screen.name = "Levels";
        built = screen;
        content::kit::List& list = content::kit::MakeList(screen, 800, "None", "Failed");
        rows = list.content->Get<engine::ui::LayoutGroup>();
        content::ads::KeepListsClearOfMenuBanner(screen);
        screen.SetActive(false);
    }));
    ASSERT_TRUE(built.Alive());
    engine::Object& screen = *built;
    ASSERT_NE(rows, nullptr);
    // The padding is read before the first showing, so a change made by any later showing is
    // measured against it.
    const float before = rows->padding.top;

    screen.SetActive(true);  // no banner place yet
    game.Frames(1);
    screen.SetActive(false);
    EXPECT_EQ(rows->padding.top, before);

    AdsManager::_instance->SetAdsProviderSettings("mediation:1");
    AdsManager::_instance->SetBannerAdEnabled(true, false, false);
    game.Frames(1);
    engine::Vec2 size;
    ASSERT_TRUE(AdsManager::TryGetBannerSize(AdsManager::AdPlacement::menu, size));
    // The list is shown twice because the margin is added when the screen opens. A second addition
    // would push the rows down by another half banner.
    for (int show = 0; show < 2; ++show) {
        screen.SetActive(true);
        game.Frames(1);
        screen.SetActive(false);
    }
    // The height is cut to a whole number and halved as an integer, so a height of 75 would add
    // 37, not 37.5.
    EXPECT_EQ(rows->padding.top, before + static_cast<float>(static_cast<int>(size.y) / 2)) << "moved once";
}

}  // namespace
}  // namespace game
