// The tip-card ad networks: load, show, reward and close over the one desk.
#include <gtest/gtest.h>

#include "services/ads/tip_card_network.hpp"

namespace services {
namespace {

// Turns listener callbacks into short words in one log, so a test compares a whole sequence of
// events, order included, in a single check. The callbacks point back at this object, so it must
// stay where it is for as long as a network can still call them.
struct Recorder {
    std::vector<std::string> log;
    AdListener Listener() {
        auto note = [this](std::string s) { log.push_back(std::move(s)); };
        return {[=](bool ok, int, const std::string&) { note(ok ? "init" : "init-failed"); },
                [=](AdFormat) { note("loaded"); },
                [=](AdFormat, int code, const std::string&) { note("load-failed " + std::to_string(code)); },
                [=](AdFormat) { note("shown"); },
                [=](AdFormat, int code, const std::string&) { note("show-failed " + std::to_string(code)); },
                [=](AdFormat) { note("rewarded"); },
                [=](AdFormat) { note("closed"); }};
    }
};

class TipCards : public ::testing::Test {
  protected:
    // The queue and the desk stand before the networks that are built on them, so they are
    // constructed first and destroyed last.
    MainThreadQueue queue;
    TipCardDesk desk{{"Tip one", "Tip two"}};
    TipCardNetwork mediation{kMediationNetwork, desk, queue};
    TipCardNetwork second{kSecondNetwork, desk, queue};
    Recorder a, b;

    void SetUp() override {
        mediation.Init(a.Listener());
        second.Init(b.Listener());
        // Init answers through the queue, so nothing is in the log before this pump. The logs are
        // then cleared and a test sees only its own events.
        queue.Pump();
        EXPECT_EQ(a.log, std::vector<std::string>{"init"});
        a.log.clear();
        b.log.clear();
    }
};

TEST_F(TipCards, ARewardedCardRewardsOnlyWhenWatchedAndClosesEitherWay) {
    for (bool watched : {true, false}) {
        mediation.Load(AdFormat::kRewarded);
        EXPECT_EQ(mediation.State(AdFormat::kRewarded), AdState::kLoading);
        queue.Pump();
        ASSERT_TRUE(mediation.IsReady(AdFormat::kRewarded));
        mediation.Show(AdFormat::kRewarded, "skip");
        ASSERT_TRUE(desk.Card());
        EXPECT_EQ(desk.Card()->network, kMediationNetwork);
        EXPECT_TRUE(desk.Card()->rewarded());
        EXPECT_FALSE(desk.Card()->text.empty());
        queue.Pump();
        // Finishing takes the card off the desk at once; the network's callbacks are checked after
        // the next pump.
        desk.Finish(watched);
        EXPECT_FALSE(desk.Card());
        queue.Pump();
        std::vector<std::string> expected = {"loaded", "shown", "rewarded", "closed"};
        // Index 2 is "rewarded", so an unwatched card expects loaded, shown, closed.
        if (!watched) expected.erase(expected.begin() + 2);
        EXPECT_EQ(a.log, expected);
        EXPECT_EQ(mediation.State(AdFormat::kRewarded), AdState::kIdle);
        a.log.clear();
    }
}

TEST_F(TipCards, ShowingFailsWhenNothingIsLoadedOrAnotherCardIsUp) {
    // Nothing is loaded yet, so this show fails with code 4 and stands first in the log.
    mediation.Show(AdFormat::kInterstitial, "win");
    mediation.Load(AdFormat::kInterstitial);
    second.Load(AdFormat::kInterstitial);
    queue.Pump();
    mediation.Show(AdFormat::kInterstitial, "win");
    // This network has a loaded card of its own, but the shared desk is taken by the other one,
    // which gives code 5.
    second.Show(AdFormat::kInterstitial, "win");
    queue.Pump();
    EXPECT_EQ(a.log, (std::vector<std::string>{"show-failed 4", "loaded", "shown"}));
    EXPECT_EQ(b.log, (std::vector<std::string>{"loaded", "show-failed 5"}));
    EXPECT_TRUE(second.IsReady(AdFormat::kInterstitial)) << "a refused show keeps its card";
    desk.Finish(true);
    queue.Pump();
    EXPECT_EQ(a.log.back(), "closed");
    EXPECT_EQ(std::count(a.log.begin(), a.log.end(), "rewarded"), 0) << "an interstitial never rewards";
}

TEST_F(TipCards, LoadingFailsBeforeInitialisationOrWithoutTips) {
    TipCardDesk empty{{}};
    TipCardNetwork bare{kConsentNetwork, empty, queue};
    Recorder r;
    bare.Load(AdFormat::kRewarded);  // before Init: its listener is not even set yet
    queue.Pump();
    bare.Init(r.Listener());
    queue.Pump();
    bare.Load(AdFormat::kRewarded);
    queue.Pump();
    // The early Load leaves no entry, not even a late one after Init; only the second Load reports
    // that there are no tips.
    EXPECT_EQ(r.log, (std::vector<std::string>{"init", "load-failed 3"}));
    EXPECT_EQ(bare.State(AdFormat::kRewarded), AdState::kIdle);
}

TEST_F(TipCards, EachNetworkHidesOnlyItsOwnBanner) {
    mediation.ShowBanner("Menu");
    // The banner on the desk belongs to the other network, so this call must leave it up.
    second.HideBanner();
    ASSERT_TRUE(desk.Banner());
    EXPECT_EQ(desk.Banner()->placement, "Menu");
    mediation.HideBanner();
    EXPECT_FALSE(desk.Banner());
}

TEST_F(TipCards, AGoneNetworkIsNeverCalledBack) {
    Recorder r;
    {
        TipCardNetwork brief{"brief", desk, queue};
        brief.Init(r.Listener());
        brief.Load(AdFormat::kRewarded);
    }
    // Nothing was pumped while the network lived, so its answers to Init and Load were still due
    // when it was destroyed. Even "init" must not arrive now.
    queue.Pump();
    EXPECT_TRUE(r.log.empty());
}

}  // namespace
}  // namespace services
