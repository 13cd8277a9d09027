// The account side of the whole game over slow, crossing and failing services: progress is kept
// across a relaunch, and with no service at all the menu, the profile and the ladders still work.
#include <gtest/gtest.h>

#include <chrono>

#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/ladder.hpp"
#include "game/accounts/login_states.hpp"
#include "game/accounts/profile_screen.hpp"
#include "game/menus/shop_coin_pill.hpp"
#include "support/game_launch.hpp"

namespace {

using namespace std::chrono_literals;
using game::BackendController;

// Stats and user data have separate flags and may arrive in either order, so waiting for just one
// of them could read a balance that is not in yet.
bool Loaded() {
    return BackendController::Instance().StatsLoaded() && BackendController::Instance().UserDataLoaded();
}

// The first launch stores 75 coins and the second only reads them, so the number can only match if
// it outlived the first game.
TEST(UnreliableServices, SlowAndCrossingAnswersKeepTheCoinsAcrossARelaunch) {
    // The seed is fixed, so the injected faults do not draw on a new seed from run to run.
    support::RunLaunches(support::Game({.faults = {.delay = 150ms, .reorder = 200ms, .seed = 7}}),
                         {
                             [](support::Harness& game) {
                                 ASSERT_TRUE(support::ReachMenu(game));
                                 ASSERT_TRUE(game.WaitUntil(Loaded, 1200, "the player data"));
                                 EXPECT_TRUE(game::Login::States::IsFullAcc());
                                 // With an argument Money sets the balance, and without one, as in
                                 // the second launch, it reads it.
                                 BackendController::PlayerInfo::Money(75);
                                 BackendController::SavePlayerStats();
                                 // The launch ends with this lambda. Two seconds leave the save
                                 // far more time than the 150 ms delay and the 200 ms reordering
                                 // set above.
                                 game.Seconds(2);
                             },
                             [](support::Harness& game) {
                                 ASSERT_TRUE(support::ReachMenu(game));
                                 ASSERT_TRUE(game.WaitUntil(Loaded, 1200, "the player data"));
                                 EXPECT_EQ(BackendController::PlayerInfo::Money(), 75);
                             },
                         });
}

// Every service call is set to fail, so the test walks from the menu to the profile, on to the
// ladders and back, and checks at each stop what the player is shown instead of data.
TEST(UnreliableServices, WithoutAServiceTheGuestStillReachesTheLadders) {
    support::Harness game(support::Game({.faults = {.always_fail = true}}));
    ASSERT_TRUE(support::ReachMenu(game));
    EXPECT_FALSE(game::Login::States::IsFullAcc());
    game.Screenshot("menu");
    game.Press("ProfileButton");
    game.Frames(10);
    game.Screenshot("profile");
    auto* profile = game.Engine().FindComponent<game::PlayerInfoScreen>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->moneyCountProfile->text, "0") << "an empty balance is a number too";
    game.Press("LaddersButton");
    game.Frames(5);
    game::Ladder* ladder = game.Engine().FindComponent<game::Ladder>();
    ASSERT_NE(ladder, nullptr);
    // Loading has to end even though the page failed. A list that kept waiting would run into this
    // limit and never get to its failed state.
    ASSERT_TRUE(game.WaitUntil([&] { return !ladder->loading; }, 600, "the failed page"));
    game.Frames(2);
    // The reference is checked before it is followed, so a missing object fails the test here and
    // does not crash it on the next line.
    ASSERT_TRUE(ladder->failedState.Alive());
    EXPECT_TRUE(ladder->failedState->ActiveInHierarchy()) << "the list says it could not load";
    game.Screenshot("ladder_offline");
    game.Press("LaddersBack");
    game.Frames(3);
    game.Press("ProfileBack");
    game.Frames(3);
    // Play must be pressable again after both Back presses, which shows that neither screen is
    // still covering the front.
    EXPECT_EQ(game.CannotPress("Play"), "");
    auto* pill = game.Engine().FindComponent<game::CoinPill>();
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->label->text, "0") << "the profile shares the pill's label and leaves its 0 alone";
}

}  // namespace

TEST(UnreliableServices, ABuildWithoutABackendHasNoProfileButton) {
    support::Harness game(support::Game({.configure = [](engine::Engine&) {
        // The current services are copied, only the backend is cleared, and the set is put back,
        // so the other services stay as the harness made them.
        game::AccountServices services = game::AccountServices::Get();
        services.backend = nullptr;
        game::AccountServices::Set(services);
    }}));
    ASSERT_TRUE(support::ReachMenu(game));
    EXPECT_EQ(game.FindUi("ProfileButton"), nullptr) << "hidden, not dead";
    EXPECT_EQ(game.CannotPress("SettingsButton"), "");
}
