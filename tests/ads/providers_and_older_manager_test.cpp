// The providers straight over a network, and the older single-network manager.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/ads/ads_services.hpp"
#include "game/ads/mediation_ads_provider.hpp"
#include "game/ads/second_network_ads_provider.hpp"
#include "game/ads/third_network_initializer.hpp"
#include "scripted_network.hpp"
#include "support/harness.hpp"

namespace game {
namespace {

using services::AdFormat;

// One scripted network with its queue and desk, without an engine or a manager. Nothing is
// delivered until a test pumps the queue, which makes the moment of each answer explicit.
struct Desk {
    services::MainThreadQueue queue;
    services::TipCardDesk desk{{"Tip"}};
    ScriptedNetwork network{services::kMediationNetwork, desk, queue};
};

TEST(MediationProvider, ManyLoadsStillRewardOnceAndKeepOneBanner) {
    Desk d;
    MediationAdsProvider p(d.network);
    p.Init([](const auto&) {});
    d.queue.Pump();
    int loaded = 0, rewards = 0;
    // The callback adds 1 for a successful answer and 0 for a refused one, so the sum tells how
    // many of the ten requests really loaded a card.
    for (int i = 0; i < 10; ++i) p.LoadRewardedAd([&](const auto& r) { loaded += r.IsSuccess; });
    d.queue.Pump();
    EXPECT_EQ(loaded, 1) << "one card loads however often it is asked for";
    p.ShowRewardedAd([] {}, [&](RewardInternal) { ++rewards; }, [](const std::string&) {});
    d.queue.Pump();
    d.desk.Finish(true);
    d.queue.Pump();
    // The ten requests must not leave ten reward callbacks behind: one watched card pays once.
    EXPECT_EQ(rewards, 1);
    // A second load and show takes place while a banner is already up, and one banner must still
    // be there afterwards.
    for (int i = 0; i < 2; ++i) {
        p.LoadBannerAd([](const auto&) {});
        d.queue.Pump();
        p.ShowBannerAd([] {}, [](const std::string&) {});
    }
    EXPECT_TRUE(p.HasBanner());
    EXPECT_TRUE(d.desk.Banner());
    EXPECT_EQ(p.GetBannerAdHeight(), MediationAdsProvider::kBannerHeight);
}

TEST(SecondNetworkProvider, BannerHeightFromInitAndLoadErrorsCarryTheCode) {
    Desk d;
    d.network.failing = {AdFormat::kInterstitial};
    SecondNetworkAdsProvider p(d.network);
    p.Init([](const auto&) {});
    // The height is checked before the queue is pumped, so it has to be known as soon as Init
    // returns, without waiting for the network's answer.
    EXPECT_EQ(p.GetBannerAdHeight(), 70);
    d.queue.Pump();
    std::string error;
    p.LoadInterstitialAd([&](const auto& r) { error = r.Error; });
    d.queue.Pump();
    // The network's error code and message are joined into one text, so a caller that gets just
    // the string can still tell the cause.
    EXPECT_EQ(error, "Code: 3. Message: no fill");
}

// The older manager with its one network, which sits in the third service slot while the other two
// stay null. As the network refers to the queue and the desk, they are declared before it.
struct Older {
    services::MainThreadQueue queue;
    services::TipCardDesk desk{{"Tip"}};
    ScriptedNetwork consent{services::kConsentNetwork, desk, queue};
    support::Harness game{{.configure = [](engine::Engine& e) {
        e.RegisterScene(0, "Menu", [](engine::Engine&) {});
        e.LoadScene(0);
    }}};
    ThirdNetworkInitializer* ads = nullptr;

    Older() {
        // The services are set before the component is added, so that it finds its network when it
        // starts.
        AdsServices::Set({nullptr, nullptr, &consent});
        ads = &game.Engine().CreateObject("older ads").Add<ThirdNetworkInitializer>();
    }
    ~Older() {
        // The static slot points to a member of this object and is emptied before that member is
        // destroyed. The reset flag lets the next test start from an undecided state.
        AdsServices::Set({});
        ThirdNetworkInitializer::_isInitialized.reset();
    }
    void Run(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            queue.Pump();
            game.Frames(1);
        }
    }
};

TEST(OlderAdManager, StartsLoadsAndRewardsOnce) {
    Older o;
    o.Run();
    ASSERT_EQ(ThirdNetworkInitializer::_isInitialized, true);
    int rewards = 0;
    o.ads->ShowRewardedAd([&] { ++rewards; });
    o.Run();
    ASSERT_TRUE(o.desk.Card());
    o.desk.Finish(true);
    o.Run();
    EXPECT_EQ(rewards, 1);
    engine::Vec2 size;
    // No banner place has been turned on, so the size query answers false even though the manager
    // has started.
    EXPECT_FALSE(ThirdNetworkInitializer::TryGetBannerSize(ThirdNetworkInitializer::AdPlacement::menu, size));
}

TEST(OlderAdManager, FiveFailedRewardedLoadsTurnToRewardedInterstitials) {
    Older o;
    o.consent.failing = {AdFormat::kRewarded};
    // Twenty rounds leave room for five failed loads and the one load of the other format that
    // follows. That load succeeds, so its count stays at 1.
    o.Run(20);
    EXPECT_EQ(o.consent.loads[AdFormat::kRewarded], 5);
    EXPECT_EQ(o.consent.loads[AdFormat::kRewardedInterstitial], 1);
    o.ads->ShowRewardedAd([] {});
    o.Run();
    ASSERT_TRUE(o.desk.Card());
    // The caller asks for a rewarded ad as usual, and the manager shows the replacement without a
    // different call.
    EXPECT_EQ(o.desk.Card()->format, AdFormat::kRewardedInterstitial);
}

}  // namespace
}  // namespace game
