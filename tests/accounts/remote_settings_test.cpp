/*
 * Checks the path of the start-up settings from raw key and value strings to the code that uses
 * them. The first two tests call ReadStartSettings and CheckVersion directly. The other two add
 * StartNotifications to a menu object in an AccountWorld and count how often OnSettings is raised.
 * The stored FirstTime value decides whether a menu fetches: it stays 1 until the settings have
 * arrived and is 0 afterwards.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/remote_start_settings.hpp"
#include "game/accounts/start_notifications.hpp"
#include "game/menus/money_fall.hpp"

using namespace game;
using accounts_test::AccountWorld;

TEST(RemoteSettings, ValuesAreReadOrLeftUnset) {
    // The greeting holds a backslash and the letter n as two characters, which the reader turns
    // into one real line break. A value that can't be used, such as x3 or a config without its
    // click limit and colours, leaves its own field unset while the others are still read.
    RemoteStartSettings s = ReadStartSettings({{"Greetings", "Hi\\nthere"},
                                               {"MaxWinsBeforeAd", "x3"},
                                               {"MaxDefeatsBeforeAd", "4"},
                                               {"BannerAdEnabledPlaces", "101"},
                                               {"lastVersion", "60"},
                                               {"WinOrLoseConfig", R"({"rates":[1,2]})"},
                                               {"StorePrices", "{}"}});
    EXPECT_EQ(s.greeting, "Hi\nthere");
    EXPECT_FALSE(s.maxWinsBeforeAd.has_value());
    EXPECT_EQ(s.maxDefeatsBeforeAd, 4);
    EXPECT_EQ(s.bannerPlaces, (std::array<bool, 3>{true, false, true}));
    EXPECT_FALSE(s.lastVersion.has_value());  // only with both versions
    EXPECT_FALSE(s.winOrLose.has_value());
    EXPECT_EQ(s.storePrices, "{}");

    s = ReadStartSettings(
        {{"BannerAdEnabledPlaces", "1"},
         {"WinOrLoseConfig", R"({"maxAllowedClicksOnButton":3,"rates":[1,2.5],"colors":["#fff","#000"]})"}});
    // A mask shorter than three characters leaves the remaining places off, so "1" turns on the
    // first place alone.
    EXPECT_EQ(s.bannerPlaces, (std::array<bool, 3>{true, false, false}));
    ASSERT_TRUE(s.winOrLose.has_value());
    EXPECT_EQ(s.winOrLose->MaxAllowedClicksOnButton, 3);
    EXPECT_EQ(s.winOrLose->Rates, (std::vector<double>{1, 2.5}));
    EXPECT_EQ(s.winOrLose->Colors.size(), 2u);

    // Empty lists leave the coin rain nothing to draw: refused like a missing key.
    for (const char* config : {R"({"maxAllowedClicksOnButton":3,"rates":[],"colors":["#fff"]})",
                               R"({"maxAllowedClicksOnButton":3,"rates":[1],"colors":[]})"}) {
        EXPECT_FALSE(ReadStartSettings({{"WinOrLoseConfig", config}}).winOrLose.has_value()) << config;
    }
}

TEST(RemoteSettings, VersionPrompt) {
    struct Case {
        const char* app;
        UpdatePrompt prompt;
    } cases[] = {{"57", UpdatePrompt::Recommend},
                 {"50", UpdatePrompt::Need},
                 {"60", UpdatePrompt::None},
                 {"5.7", UpdatePrompt::None}};
    // With 60 as the last version and 55 as the minimum, 57 lies between them and gets Recommend,
    // while 50 is under the minimum and gets Need. 5.7 is not a whole number, so it gives no
    // prompt instead of being compared as 5.
    for (const Case& c : cases) EXPECT_EQ(CheckVersion(c.app, 60, 55), c.prompt) << c.app;
}

TEST(RemoteSettings, FetchedOncePerLaunchForAFullAccount) {
    AccountWorld w;
    int fetched = 0;
    engine::Object& menu = w.engine->CreateObject("menu");
    StartNotifications::OnSettings.Subscribe(menu, [&](const RemoteStartSettings& s) {
        ++fetched;
        EXPECT_TRUE(s.greeting.has_value());
        // The starter versions are whole numbers, so the update prompts can run; this build is current.
        ASSERT_TRUE(s.lastVersion.has_value() && s.minVersion.has_value());
        EXPECT_EQ(CheckVersion(AccountServices::Get().settings.appVersion, *s.lastVersion, *s.minVersion),
                  UpdatePrompt::None);
    });
    w.Prefs().SetInt("FirstTime", 1);
    menu.Add<StartNotifications>();
    w.Frames(10);
    EXPECT_EQ(fetched, 0);  // waits for the account
    w.MakeFull("p1");
    ASSERT_TRUE(w.RunUntil([&] { return fetched == 1; }));
    EXPECT_EQ(w.Prefs().GetInt("FirstTime", 1), 0);

    // The subscription belongs to the first menu object, which is still alive, so a second fetch
    // would raise the count to 2.
    w.engine->CreateObject("menu again").Add<StartNotifications>();
    w.Frames(10);
    w.Settle();
    EXPECT_EQ(fetched, 1);
}

TEST(RemoteSettings, AMenuLeftBeforeTheAnswerFetchesAgainAndTheCoinRainGetsItsConfig) {
    AccountWorld w;
    // The config is static and may hold a table from an earlier test, which would let the last
    // checks pass without a fetch.
    MoneyFall::_winOrLoseConfig.reset();
    w.Prefs().SetInt("FirstTime", 1);
    engine::Object& first = w.engine->CreateObject("menu");
    first.Add<StartNotifications>();
    w.Frames(5);
    w.engine->Destroy(first);  // the player left the menu while the login was still on its way
    w.Frames(2);
    // The flag is cleared by an arrived answer, not by the attempt, so the next menu still has its
    // fetch to make.
    EXPECT_EQ(w.Prefs().GetInt("FirstTime", 1), 1);

    int fetched = 0;
    engine::Object& second = w.engine->CreateObject("menu again");
    StartNotifications::OnSettings.Subscribe(second, [&](const RemoteStartSettings&) { ++fetched; });
    second.Add<StartNotifications>();
    w.MakeFull("p1");
    ASSERT_TRUE(w.RunUntil([&] { return fetched == 1; }));
    EXPECT_EQ(w.Prefs().GetInt("FirstTime", 1), 0);
    ASSERT_TRUE(MoneyFall::_winOrLoseConfig.has_value()) << "the starter settings carry a coin-rain table";
    EXPECT_FALSE(MoneyFall::_winOrLoseConfig->Rates.empty());
}
