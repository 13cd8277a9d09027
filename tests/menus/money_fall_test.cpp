// The coin rain: how a reward breaks into coins, what the taken rates add, and a rain in the
// running menu from payment to close.
#include <gtest/gtest.h>
#include "support/game_launch.hpp"

#include "content/game_setup.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/challenge_configuration.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/modes/levels_of_x_days_challenge.hpp"
#include "game/modes/levels_provider.hpp"
#include "support/harness.hpp"

namespace menus_test {
namespace {

using game::MoneyFall;
using Info = game::BackendController::PlayerInfo;

// Checks the coin arithmetic through static functions, then plays whole rains in the running menu.
// StartRain adds the reward to the balance at once and keeps it in coinsAdd; the frames that
// follow only show it, until the coins have fallen and the screen closes. Taps on the multiplier
// collect in CasinoFellRates, and their bonus is paid once those have fallen too. The balance and
// the rate table are static, so the fixture clears them between tests.
TEST(MoneyFallRules, AnAmountBreaksIntoRoundsOfCoins) {
    // The kinds are indices into {1, 5, 10}. For 23, the first round takes 1 + 5 + 10 and leaves
    // 7, the second takes 1 + 5 and leaves 1, where 10 no longer fits, and the third takes the
    // last 1. An amount of zero or less gives no coins.
    const std::pair<int, std::vector<int>> cases[] = {
        {23, {0, 1, 2, 0, 1, 0}},  // 1 5 10, 1 5, 1
        {0, {}},
        {-4, {}},
        {3, {0, 0, 0}},
        {16, {0, 1, 2}},
    };
    for (const auto& [amount, kinds] : cases)
        EXPECT_EQ(MoneyFall::CoinKindsFor(amount, {1, 5, 10}), kinds) << amount;
}

TEST(MoneyFallRules, TakenRatesMultiplyTheRewardIntoABonus) {
    struct Case {
        // The bonus is the reward times the product of the rates, less the reward already paid, in
        // whole coins and never below zero. For 10 with 0.7 and 10 the product is 7, so 70 - 10 =
        // 60; for 9 with 1.1 the extra 0.9 is dropped; for 7 with 0.5 the loss becomes 0.
        int reward;
        std::vector<double> rates;
        int bonus;
    } cases[] = {{7, {1.5, 2}, 14}, {7, {0.5}, 0},  {10, {0.7, 10}, 60},
                 {9, {1.1}, 0},     {20, {1.1}, 2}, {5, {}, 0}};
    for (const auto& c : cases) EXPECT_EQ(MoneyFall::MultiplierBonus(c.reward, c.rates), c.bonus) << c.reward;
    // Zero gives an empty text here, unlike CoinsText, which writes "0".
    EXPECT_EQ(MoneyFall::Grouped(0), "");
    EXPECT_EQ(MoneyFall::Grouped(12345), "12,345");
}

class MoneyFallTest : public ::testing::Test {
  protected:
    MoneyFallTest() { game::BackendController::Instance().ResetForTests(); }
    ~MoneyFallTest() override {
        game::BackendController::Instance().ResetForTests();
        MoneyFall::_winOrLoseConfig.reset();
    }
    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's body, so both resets happen while the game exists.
    support::Harness game{{.configure = content::ConfigureGame}};
    MoneyFall* Fall() {
        // The menu must be reached first, as _instance is read from it. A failed EXPECT does not
        // stop the test, so the result may be null.
        EXPECT_TRUE(support::ReachMenu(game));
        return MoneyFall::_instance.Get();
    }
};

TEST_F(MoneyFallTest, ARainPaysAtOnceThenShowsEveryCoinFallingAndCloses) {
    MoneyFall* fall = Fall();
    ASSERT_TRUE(fall);
    EXPECT_FALSE(fall->GetObject().ActiveSelf()) << "nothing to pay: no rain";
    // A balance other than zero tells adding the reward apart from overwriting the balance with
    // it.
    Info::Money(40);
    fall->StartRain(game::OnlineLevelScreen::hard, false);
    // The size of the reward is not fixed by the test; every later check is relative to this
    // value.
    const int paid = fall->coinsAdd;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Info::Money(), 40 + paid) << "the balance is final before a coin falls";
    game.Frames(3);
    game.Screenshot("rain");
    ASSERT_TRUE(game.WaitUntil([&] { return fall->coins.empty(); }, 900, "all coins fallen"));
    EXPECT_EQ(fall->CoinLeft, paid);
    EXPECT_EQ(fall->cachedMoney, 40 + paid);
    // Nothing is pressed: the rain closes by itself within this time of the last coin.
    game.Seconds(2.6);
    EXPECT_FALSE(fall->GetObject().ActiveSelf());
}

TEST_F(MoneyFallTest, ATapBeforeTheMultiplierIsTouchedClosesTheRain) {
    MoneyFall* fall = Fall();
    // The true brings in the multiplier, but the tap lands away from it and before any rate is
    // taken.
    fall->StartRain(game::OnlineLevelScreen::easy, true);
    game.Frames(2);
    game.Tap({30, 30});
    game.Frames(1);
    EXPECT_FALSE(fall->GetObject().ActiveSelf());
}

TEST_F(MoneyFallTest, TheMultiplierTakesUpToItsTapsThenPaysTheBonus) {
    MoneyFall* fall = Fall();
    // The start-up settings bring their own table: this one goes in after them.
    ASSERT_TRUE(
        game.WaitUntil([] { return MoneyFall::_winOrLoseConfig.has_value(); }, 900, "the start-up settings"));
    // With a single rate in the table each tap must yield 2.0, which makes the bonus predictable.
    MoneyFall::SetConfig({.MaxAllowedClicksOnButton = 3, .Rates = {2.0}, .Colors = {"#F6BF31"}});
    fall->StartRain(game::OnlineLevelScreen::medium, true);
    // Copied now because coinsAdd holds the bonus later on.
    const int reward = fall->coinsAdd;
    game.Frames(10);  // the ticker's first rate
    for (int tap = 1; tap <= 3; ++tap) {
        ASSERT_TRUE(game.Press("Multiply")) << tap;
        game.Frames(2);
    }
    EXPECT_EQ(fall->CasinoFellRates.size(), 3u);
    EXPECT_FALSE(fall->casino->GetObject().ActiveSelf()) << "gone after the last allowed tap";
    game.Screenshot("rates");
    ASSERT_TRUE(game.WaitUntil([&] { return fall->CasinoFellRates.empty(); }, 900, "the bonus"));
    // Three taps at 2.0 multiply to 8. The reward was already paid once, so the bonus is 7 times
    // it, and the balance, which began at zero, ends at 8 times.
    EXPECT_EQ(fall->coinsAdd, reward * 7);
    EXPECT_EQ(Info::Money(), reward * 8);
    game.Screenshot("bonus");
}

TEST_F(MoneyFallTest, TheWeeksBonusFallsAfterTheLastDaysCoinsUnderItsBannerWithBurstsOfGold) {
    ASSERT_TRUE(Fall());
    // The menu comes back from the last level of a week whose every day is won: a challenge of one
    // day, its five levels won, with 100 coins earned in it before this level.
    engine::Random& random = game.Engine().GetRandom();
    auto week = std::make_shared<game::BaseLevelsOfXDaysChallenge>(
        std::make_shared<game::JsonChallengeConfiguration>(
            R"({"title":"BonusWeek","x2BonusMultiplier":2,"days":["easy:100"]})"),
        std::make_shared<game::BaseLevelsProvider>(std::vector<std::string>{"a", "b", "c", "d", "e"},
                                                   std::vector<std::string>{}, std::vector<std::string>{},
                                                   std::vector<std::string>{}, random),
        random);
    // The challenge has to be started before today's levels are asked for; completing all five
    // then finishes its only day, and with it the week.
    week->StartOrContinueChallenge();
    for (const std::string& level : week->GetLevelsForTodayChallenge()) week->CompleteLevel(level);
    ASSERT_TRUE(week->IsChallengeAllDaysCompleted());
    game::LevelOfSevenDay::_levelsOfSevenDaysChallengeInstance = week;
    // Adds only the difference, so the sum is exactly 100 whatever was there: with 30 already
    // earned it adds 70.
    game::LevelOfSevenDay::AddCurrentWeekEarnedCoins(100 -
                                                     game::LevelOfSevenDay::GetCurrentWeekEarnedCoinsSum());
    // These statics tell the menu what the player is returning from, so they are set before the
    // scene loads.
    game::LastMenuHandler::SaveMenu(game::LastMenuHandler::PrevMenu::playLevelOf7Day);
    MoneyFall::completedLevel = game::OnlineLevelScreen::easy;
    // From zero, the first balance above zero is the last level's own reward.
    Info::Money(0);
    game::AppManager::LoadScene(game::scene_index::kMenu);
    ASSERT_TRUE(game.WaitForScene("Menu"));

    ASSERT_TRUE(game.WaitUntil([] { return Info::Money() > 0; }, 60, "the last level's own coins first"));
    MoneyFall* fall = MoneyFall::_instance.Get();
    ASSERT_NE(fall, nullptr);
    // Read before the banner appears, while the balance holds only that reward.
    const int drop = Info::Money();
    engine::Object* banner = fall->X2CongratulationsImg.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->ActiveSelf());
    ASSERT_TRUE(game.WaitUntil([&] { return banner->ActiveSelf(); }, 900, "the week's banner"));
    // If the level paid 5, the week's sum becomes 105 and its double 210 is added, giving 215.
    EXPECT_EQ(Info::Money(), drop + 2 * (100 + drop)) << "the week's coins, this level's too, doubled";
    game.Frames(8);
    int sparks = 0;
    for (engine::Object* child : fall->GetObject().Children()) sparks += child->name == "spark" ? 1 : 0;
    EXPECT_GE(sparks, 10) << "bursts of gold about the banner";
    game.Screenshot("week bonus");
    game.Seconds(1.0);
    // Counted afresh from the children, so sparks that were merely left in place would still show
    // up.
    sparks = 0;
    for (engine::Object* child : fall->GetObject().Children()) sparks += child->name == "spark" ? 1 : 0;
    EXPECT_EQ(sparks, 0) << "the sparks fade and go";
    ASSERT_TRUE(game.WaitUntil([&] { return !fall->GetObject().ActiveSelf(); }, 900, "the rain to close"));
    // The same sum once the rain has closed: a second payment during the fall would show here.
    EXPECT_EQ(Info::Money(), drop + 2 * (100 + drop)) << "paid once";
}

}  // namespace
}  // namespace menus_test
