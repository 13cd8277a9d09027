// Coins are earned on the daily card or were earned before, are spent in the shop by touch, and
// the robot of an X-lives run wears what was bought; the balance is checked after every step.
#include <gtest/gtest.h>

#include <filesystem>

#include "daily_journey.hpp"
#include "daily_world.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/menus/shop_robot_skin.hpp"
#include "game/menus/shop_skin_buy.hpp"
#include "game/modes/many_lives.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "support/game_launch.hpp"
#include "support/temp_dir.hpp"

namespace modes_test {
namespace {

using Info = game::BackendController::PlayerInfo;

// Buys shop items by pressing their tiles, then starts an X-lives run and reads the sprites on its
// robot. One test is given its coins, the other earns them on the daily card first. PriceOf reads
// the cost from the tile itself, so the balance checks follow the shop's prices as long as the
// items stay affordable. It needs the shop's component to exist in the world and gives -1 when no
// skin or hat tile has the name.
int PriceOf(const char* item) {
    auto* shop = engine::World().FindComponent<game::MenuSkinChoose>();
    for (auto* tiles : {&shop->skinTiles, &shop->hatTiles}) {
        for (auto& tile : *tiles) {
            if (tile && tile->GetObject().name == item) return tile->cost;
        }
    }
    return -1;
}

TEST(WardrobeJourney, BuyAHatAndASkinAndWearThemInARun) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    // With an argument Money sets the balance, without one it reads it.
    Info::Money(300);
    ASSERT_TRUE(game.Press("SkinsButton"));
    game.Frames(3);

    const int mint = PriceOf("skin_mint");
    // Rules out the -1 of an unknown item, which would make the sums below meaningless.
    ASSERT_GT(mint, 0);
    ASSERT_TRUE(game.Press("skin_mint"));
    game.Frames(2);
    EXPECT_EQ(Info::Money(), 300 - mint);
    // The first value of the tuple is the worn skin, the second the worn hat.
    EXPECT_EQ(std::get<0>(game::RobotSkin::GetCurrentSkin()), 1) << "a bought skin is worn at once";

    ASSERT_TRUE(game.Press("HatsTab"));
    game.Frames(2);
    const int party = PriceOf("hat_party");
    ASSERT_TRUE(game.Press("hat_party"));
    game.Frames(2);
    EXPECT_EQ(Info::Money(), 300 - mint - party);
    // The balance to hold from here to the end: neither the refused hat, nor the owned one, nor
    // the run may change it.
    const int left = Info::Money();
    // Too dear now: nothing is taken and nothing is worn.
    ASSERT_GT(PriceOf("hat_halo"), left);
    // The press itself succeeds, as the tile can be touched at any price; it is the purchase that
    // must not happen.
    ASSERT_TRUE(game.Press("hat_halo"));
    game.Frames(2);
    EXPECT_EQ(Info::Money(), left);
    // 3 is still hat_party, bought just before.
    EXPECT_EQ(std::get<1>(game::RobotSkin::GetCurrentSkin()), 3);
    game.Screenshot("bought");

    // Choosing an owned item again costs nothing.
    ASSERT_TRUE(game.Press("hat_none"));
    game.Frames(2);
    // Taking the hat off first makes this a real change back, and the robot's hat sprite in the
    // run shows that it took effect.
    ASSERT_TRUE(game.Press("hat_party"));
    game.Frames(2);
    EXPECT_EQ(Info::Money(), left);
    ASSERT_TRUE(game.Press("ShopBack"));

    ASSERT_TRUE(game.Press("X Lives"));
    ASSERT_TRUE(game.WaitForScene("Playmode", 600));
    game.Frames(3);
    engine::Transform* robot = game::PlaymodeManager::GetPlayer();
    ASSERT_NE(robot, nullptr);
    auto* skin = robot->GetObject().GetInChildren<game::RobotSkin>();
    // The skin may sit on a child of the player or on the player's own object.
    if (!skin) skin = robot->GetObject().Get<game::RobotSkin>();
    ASSERT_NE(skin, nullptr);
    // Slot 3 of the renderers is the hat and slot 1 the torso. These are places on the robot, not
    // item numbers: hat_cap is item 1 and is also drawn in slot 3.
    EXPECT_EQ(skin->renderers[3]->sprite, "sprites/shop/hat_party.svg");
    EXPECT_EQ(skin->renderers[1]->sprite, "sprites/shop/skin_mint_torso.svg");
    ASSERT_TRUE(game.Press("Start"));
    game.Frames(2);
    game.Screenshot("worn in play");
    EXPECT_EQ(Info::Money(), left);
}

TEST(WardrobeJourney, CoinsWonOnTheDailyCardBuyAHatThatTheRunsRobotWears) {
    // Declared outside the inner block, so the game has shut down before its data folder is
    // removed.
    support::TempDir folder;
    {
        support::LaunchOptions options = support::Game({.dataFolder = folder.path()});
        // Written before the harness is made, so the launch already finds the world in its data
        // folder.
        WriteDailyWorld(folder.path());
        support::Harness game(options);
        SetDate(0);
        ASSERT_TRUE(OpenMenu(game));
        // Starting from 0 makes the sum of the three payments the whole balance.
        ASSERT_EQ(Info::Money(), 0);

        // The level of the day and two of the day's challenge levels, won by touch, each paid by
        // its rain.
        int earned = 0;
        for (const char* row : {"LevelOfDayRow", "ChallengeRow", "ChallengeRow"}) {
            const int before = Info::Money();
            ASSERT_TRUE(PlayAndWin(game, row)) << row;
            // Measured before the rain is closed: the coins are already on the balance by then,
            // and closing must not pay them a second time.
            const int paid = Info::Money() - before;
            EXPECT_GT(paid, 0) << row;
            CloseRain(game);
            EXPECT_EQ(Info::Money(), before + paid) << "closing the rain adds nothing";
            earned += paid;
        }

        ASSERT_TRUE(game.Press("SkinsButton"));
        game.Frames(3);
        ASSERT_TRUE(game.Press("HatsTab"));
        game.Frames(2);
        const int cap = PriceOf("hat_cap");
        ASSERT_GT(cap, 0);
        // Makes sure the purchase below can go through; with too few coins the hat would be
        // refused.
        ASSERT_LE(cap, earned) << "a few daily wins pay for a first item";
        ASSERT_TRUE(game.Press("hat_cap"));
        game.Frames(2);
        EXPECT_EQ(Info::Money(), earned - cap);
        EXPECT_EQ(std::get<1>(game::RobotSkin::GetCurrentSkin()), 1) << "a bought hat is worn at once";
        ASSERT_TRUE(game.Press("ShopBack"));

        ASSERT_TRUE(game.Press("X Lives"));
        ASSERT_TRUE(game.WaitForScene("Playmode", 600));
        game.Frames(3);
        engine::Transform* robot = game::PlaymodeManager::GetPlayer();
        ASSERT_NE(robot, nullptr);
        auto* skin = robot->GetObject().GetInChildren<game::RobotSkin>();
        ASSERT_NE(skin, nullptr);
        // The run shows the bought hat, so the choice made in the menu has carried over to the
        // play scene.
        EXPECT_EQ(skin->renderers[3]->sprite, "sprites/shop/hat_cap.svg");
        EXPECT_EQ(Info::Money(), earned - cap);
    }
}

}  // namespace
}  // namespace modes_test
