// The ad manager over the tip-card networks: the network choice, loads with their retries and
// fallback, rewards, the banner's places, the connection's return and a provider that never came.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/start_notifications.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/ads_services.hpp"
#include "game/ads/results_ads.hpp"
#include "scripted_network.hpp"
#include "services/ads/tip_card_network.hpp"
#include "support/harness.hpp"

namespace game {
namespace {

using services::AdFormat;

// A menu scene with the ad manager and both result counters, over two scripted networks that share
// one queue and one desk. The networks hold references to the desk and the queue, so those are
// declared first. The harness comes last and is therefore destroyed first, while the networks its
// objects use still exist.
struct AdsWorld {
    services::MainThreadQueue queue;
    services::TipCardDesk desk;
    ScriptedNetwork mediation{services::kMediationNetwork, desk, queue};
    ScriptedNetwork second{services::kSecondNetwork, desk, queue};
    bool online = true;
    support::Harness game;

    explicit AdsWorld(std::vector<std::string> tips = {"Tip"})
        : desk(std::move(tips)), game({.configure = [](engine::Engine& e) {
              e.RegisterScene(0, "Menu", [](engine::Engine& w) {
                  engine::Object& o = w.CreateObject("ads");
                  o.Add<AdsManager>();
                  o.Add<DefeatAds>();
                  o.Add<WinAds>();
              });
              e.LoadScene(0);
          }}) {
        AccountServices s;
        // The lambda reads the member at call time, so a test can cut and restore the connection
        // by changing online.
        s.reachable = [this] { return online; };
        AccountServices::Set(std::move(s));
        AdsServices::Set({&mediation, &second, nullptr});
    }
    // The services are static and point into this object, so they are replaced before its members
    // go. Clearing _isInitialized makes the next world start undecided instead of inheriting this
    // one's result.
    ~AdsWorld() {
        AdsServices::Set({});
        AccountServices::Set({});
        AdsManager::_isInitialized.reset();
    }
    AdsManager& Ads() { return *AdsManager::_instance; }
    // The queue is pumped before the frame, so answers waiting from the networks reach the manager
    // before its next update. A load, its answer and the following show need several such rounds,
    // hence more than one by default.
    void Run(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            queue.Pump();
            game.Frames(1);
        }
    }
    void Choose(const std::string& settings) {
        Ads().SetAdsProviderSettings(settings);
        Run();
    }
};

TEST(AdsProviderChoice, FirstEnabledKnownTitleWins) {
    struct Case {
        const char* text;
        AdsProviderSettings::AdsProviderType type;
    };
    using T = AdsProviderSettings::AdsProviderType;
    // The order in the text decides: consent stands before second and wins although both are on.
    // An unknown title is skipped, a title without a value counts as off, and so does a value such
    // as yes, which lets the next enabled title through.
    for (Case c : {Case{"mediation:1;second:0", T::Mediation}, Case{"mediation:0;second:1", T::SecondNetwork},
                   Case{"consent:1;second:1", T::OtherNetwork}, Case{"unknown:1;second", T::None},
                   Case{"", T::None}, Case{"mediation:yes;second:1", T::SecondNetwork}}) {
        AdsProviderSettings s;
        s.ParseSettings(c.text);
        EXPECT_EQ(s.GetEnabledProviderType(), c.type) << c.text;
    }
}

TEST(AdsManagerFlow, TheStartUpSettingsChooseTheNetworkPlacesAndPeriods) {
    AdsWorld w;
    RemoteStartSettings s;
    s.adsProviderSettings = "mediation:0;second:1";
    s.bannerPlaces = std::array<bool, 3>{true, false, false};
    s.maxDefeatsBeforeShortAd = 7;
    // Raising the event by hand takes the path of a real fetch without an account or a server.
    StartNotifications::OnSettings.Raise(s);
    w.Run();
    EXPECT_EQ(w.Ads().ProviderSettings().GetEnabledProviderType(),
              AdsProviderSettings::AdsProviderType::SecondNetwork);
    EXPECT_EQ(AdsManager::_isInitialized, true);
    EXPECT_EQ(DefeatAds::remote_Defeats_For_Short_Ad, 7);
    EXPECT_TRUE(w.desk.Banner()) << "the menu place is on and the scene is the menu";
    // The period is static and would otherwise carry over into later tests. Zero means that no
    // remote value is set.
    DefeatAds::remote_Defeats_For_Short_Ad = 0;
}

TEST(AdsManagerFlow, RewardedGrantsOnceForEachNetwork) {
    for (const char* settings : {"mediation:1", "second:1"}) {
        AdsWorld w;
        w.Choose(settings);
        ASSERT_EQ(AdsManager::_isInitialized, true) << settings;
        int rewards = 0;
        w.Ads().ShowRewardedAd([&](RewardInternal) { ++rewards; });
        w.Run();
        ASSERT_TRUE(w.desk.Card()) << settings;
        // Finish(true) ends the card as watched to its end, Finish(false) as closed early. The
        // reward arrives through the queue, so it can be counted after the next Run.
        w.desk.Finish(true);
        w.Run();
        EXPECT_EQ(rewards, 1) << settings;
        // The next series starts at once and can be shown again.
        w.Ads().ShowRewardedAd([&](RewardInternal) { ++rewards; });
        w.Run();
        ASSERT_TRUE(w.desk.Card());
        w.desk.Finish(false);
        w.Run();
        EXPECT_EQ(rewards, 1) << "a card closed early gives nothing on " << settings;
    }
}

TEST(AdsManagerFlow, NoProviderMeansEveryCallDoesNothing) {
    // In the first text consent comes first and is chosen, but it has no provider here. The
    // manager doesn't move on to mediation, although that is enabled too.
    for (const char* settings : {"consent:1;mediation:1", "nothing"}) {
        AdsWorld w;
        w.Choose(settings);
        EXPECT_EQ(w.Ads().Provider(), nullptr);
        w.Ads().ShowRewardedAd([](RewardInternal) { FAIL(); });
        w.Ads().ShowInterstitialAd([](RewardInternal) { FAIL(); });
        w.Ads().ShowBannerAdBeforeAndAfterPlay();
        for (int i = 0; i < 5; ++i) DefeatAds::TryShowAds();  // the fifth defeat once crashed here
        w.Run();
        EXPECT_FALSE(w.desk.Card());
        engine::Vec2 size;
        EXPECT_FALSE(AdsManager::TryGetBannerSize(AdsManager::AdPlacement::menu, size));
    }
}

TEST(AdsManagerFlow, FailedLoadsStopAfterFiveAndComeBackWithTheConnection) {
    AdsWorld w;
    // The failures are scripted before the network is chosen, because choosing it starts the first
    // loads.
    w.mediation.failing = {AdFormat::kRewarded, AdFormat::kRewardedInterstitial, AdFormat::kInterstitial};
    w.Choose("mediation:1");
    w.Run(30);
    using Loads = std::map<AdFormat, int>;
    // The whole map is compared, so a sixth attempt or a load of some other format would fail the
    // check as well.
    EXPECT_EQ(w.mediation.loads, (Loads{{AdFormat::kRewarded, 5},
                                        {AdFormat::kRewardedInterstitial, 5},
                                        {AdFormat::kInterstitial, 5}}));
    w.Ads().ShowRewardedAd([](RewardInternal) { FAIL(); });
    w.Run(3);
    EXPECT_FALSE(w.desk.Card());
    // Offline, then back: the counters restart and each kind gets five more attempts.
    w.online = false;
    // The manager has to see the connection gone before its return can count as a change. The load
    // counts are cleared in between, so the next check sees the new attempts alone.
    w.Run(2);
    w.mediation.loads.clear();
    w.online = true;
    w.Run(30);
    EXPECT_EQ(w.mediation.loads, (Loads{{AdFormat::kRewarded, 5},
                                        {AdFormat::kRewardedInterstitial, 5},
                                        {AdFormat::kInterstitial, 5}}));
}

TEST(AdsManagerFlow, RewardedFallsBackToRewardedInterstitial) {
    // The mediation network rewards a rewarded interstitial on display; the second only when watched.
    for (auto [settings, rewardsWhenClosedAtOnce] : {std::pair{"mediation:1", 1}, std::pair{"second:1", 0}}) {
        AdsWorld w;
        w.mediation.failing = w.second.failing = {AdFormat::kRewarded};
        w.Choose(settings);
        // Twenty rounds let the rewarded loads use up their attempts, after which the manager can
        // turn to the other format.
        w.Run(20);
        int rewards = 0;
        w.Ads().ShowRewardedAd([&](RewardInternal) { ++rewards; });
        w.Run();
        ASSERT_TRUE(w.desk.Card()) << settings;
        EXPECT_EQ(w.desk.Card()->format, AdFormat::kRewardedInterstitial);
        w.desk.Finish(false);
        w.Run();
        EXPECT_EQ(rewards, rewardsWhenClosedAtOnce) << settings;
    }
}

TEST(AdsManagerFlow, InterstitialsRewardOnlyOnTheMediationNetwork) {
    for (auto [settings, expected] : {std::pair{"mediation:1", 1}, std::pair{"second:1", 0}}) {
        AdsWorld w;
        w.Choose(settings);
        int rewards = 0;
        // Amounts are summed here, not calls: a callback with an amount of zero would leave the
        // total at 0.
        w.Ads().ShowInterstitialAd([&](RewardInternal r) { rewards += r._rewardAmount; });
        w.Run();
        ASSERT_TRUE(w.desk.Card()) << settings;
        w.desk.Finish(true);
        w.Run();
        EXPECT_EQ(rewards, expected) << settings;
    }
}

TEST(AdsManagerBanner, PlacesAndSizes) {
    AdsWorld w;
    w.Choose("second:1");
    engine::Vec2 size;
    // The first flag is the menu's place. It is off while the others are on, so the size query
    // must give a different answer for each place.
    w.Ads().SetBannerAdEnabled(false, true, true);
    EXPECT_TRUE(AdsManager::TryGetBannerSize(AdsManager::AdPlacement::playmode, size));
    EXPECT_EQ(size.y, 100.0f) << "before a banner has loaded";
    EXPECT_FALSE(AdsManager::TryGetBannerSize(AdsManager::AdPlacement::menu, size));
    w.Run();
    EXPECT_FALSE(w.desk.Banner()) << "the menu place is off";
    // This call isn't bound to the menu's place, so the banner appears although the current scene
    // is the menu.
    w.Ads().ShowBannerAdBeforeAndAfterPlay();
    w.Run();
    ASSERT_TRUE(w.desk.Banner());
    EXPECT_TRUE(AdsManager::TryGetBannerSize(AdsManager::AdPlacement::playmode, size));
    // Once loaded, the size comes from the network's banner height with a margin of a fifth: 70 *
    // 1.2 = 84 replaces the 100 used until then.
    EXPECT_FLOAT_EQ(size.y, 70 * 1.2f);
}

TEST(ResultAds, EveryNthResultShowsAnInterstitialAndADefeatOneRestartsTheWins) {
    AdsWorld w;
    w.Choose("mediation:1");
    DefeatAds::remote_Defeats_For_Short_Ad = 3;
    WinAds::remote_Wins_For_Short_Ad = 0;  // falls back to 5
    // Two wins are below the period of 5 and show nothing. They leave a count that is not zero, so
    // the reset by a defeat's card can be seen further down.
    WinAds::TryShowAds();
    WinAds::TryShowAds();
    int cards = 0;
    // With a period of 3, defeats 3 and 6 bring a card, which makes two. Each card is closed
    // before the next defeat so that it isn't counted twice.
    for (int i = 1; i <= 6; ++i) {
        DefeatAds::TryShowAds();
        w.Run();
        if (w.desk.Card()) {
            ++cards;
            EXPECT_EQ(i % 3, 0) << i;
            w.desk.Finish(false);
            w.Run();
        }
    }
    EXPECT_EQ(cards, 2);
    // A shown defeat card clears the win count but not its own: the defeats run on to 6, and the
    // period is found by division.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(WinAds::winAds), 0);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(DefeatAds::defeatAds), 6);
    // Defeats in an X-lives run are not counted; the rewarded offer restarts the count.
    DefeatAds::isXLivesRun = [] { return true; };
    DefeatAds::TryShowAds();
    DefeatAds::isXLivesRun = nullptr;
    EXPECT_EQ(DefeatAds::_instance->currentDefeats, 6);
    DefeatAds::_instance->ShowAd();
    EXPECT_EQ(engine::Preferences::Shared().GetInt(DefeatAds::defeatAds), 0);
    DefeatAds::remote_Defeats_For_Short_Ad = 0;
}

}  // namespace
}  // namespace game
