// The skin shop in the running menu: free first items, buying with the balance, remote prices,
// the choice in the preferences and the avatar text.
#include <gtest/gtest.h>
#include "support/game_launch.hpp"

#include "content/game_setup.hpp"
#include "content/tuning/robot_template.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/start_notifications.hpp"
#include "game/foundation/number_format.hpp"
#include "game/menus/shop_prices.hpp"
#include "game/menus/shop_skin_buy.hpp"
#include "support/harness.hpp"

namespace menus_test {
namespace {

using game::BackendController;
using game::MenuSkinChoose;
using game::PricesContainer;
using game::RobotSkin;
using game::SkinBuy;
using Info = BackendController::PlayerInfo;

// Runs the real menu and works its shop through the tiles, with the player's data in
// `BackendController` and remote prices in `PricesContainer`. Both hold static state that outlives
// a single game, so the fixture clears them around each test. The usual path is to start a
// `Harness`, open the shop, act on a tile or raise new settings, then compare balance, owned
// lists, stored choice and pictures. A test that needs a special starting state sets it before
// `OpenShop`.
class ShopTest : public ::testing::Test {
  protected:
    ShopTest() { BackendController::Instance().ResetForTests(); }
    ~ShopTest() override {
        BackendController::Instance().ResetForTests();
        // The price table is static too: a price left here would change the tile costs that a
        // later test in the same process expects.
        PricesContainer::PricesConfig.reset();
    }
    // Goes from launch to open shop and returns the component, or null when there is none. Fatal
    // gtest assertions need a void function, so failures here are only recorded and each caller
    // asserts the pointer before using it.
    MenuSkinChoose* OpenShop(support::Harness& game) {
        EXPECT_TRUE(support::ReachMenu(game));
        EXPECT_TRUE(game.Press("SkinsButton"));
        game.Frames(3);
        return game.Engine().FindComponent<MenuSkinChoose>();
    }
    // One number names a tile of either kind: 1000 and up are skins, lower ones hats. So 1005 is
    // `skinTiles[5]` and 1 is `hatTiles[1]`; an index past the list throws through `at`.
    static SkinBuy& Tile(MenuSkinChoose& shop, int id) {
        return id >= 1000 ? *shop.skinTiles.at(id - 1000) : *shop.hatTiles.at(id);
    }
};

TEST_F(ShopTest, PriceTablesReadBothListsAndRefuseATitleGivenTwice) {
    PricesContainer::SetConfig(
        R"({"skins":[{"title":"skin_mint","price":7}],"hats":[{"title":"hat_cap","price":3}]})");
    EXPECT_EQ(PricesContainer::GetSkinPrice("skin_mint"), 7);
    EXPECT_EQ(PricesContainer::GetHatPrice("hat_cap"), 3);
    EXPECT_EQ(PricesContainer::GetHatPrice("skin_mint"), std::nullopt) << "each kind has its own list";
    EXPECT_EQ(PricesContainer::GetSkinPrice("skin_unknown"), std::nullopt);

    // Emptied first, so that `has_value` below tells only whether the new text was taken, with no
    // prices from above to answer for it.
    PricesContainer::PricesConfig.reset();
    PricesContainer::SetConfig(R"({"hats":[{"title":"hat_cap","price":3},{"title":"hat_cap","price":4}]})");
    EXPECT_FALSE(PricesContainer::PricesConfig.has_value());
    EXPECT_EQ(PricesContainer::GetHatPrice("hat_cap"), std::nullopt);
    PricesContainer::SetConfig("not json");
    EXPECT_FALSE(PricesContainer::PricesConfig.has_value());
}

TEST_F(ShopTest, ANewPlayerOwnsTheFirstSkinAndHatForNothing) {
    support::Harness game({.configure = content::ConfigureGame});
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    // Item 0 of each list is owned while the balance is still 0, so the first items cost nothing.
    EXPECT_EQ(Info::Data().openedSkins, game::IntList{0});
    EXPECT_EQ(Info::Data().openedHats, game::IntList{0});
    EXPECT_EQ(Info::Money(), 0);
    EXPECT_TRUE(Tile(*shop, 1000).selectedMark->ActiveSelf());
    EXPECT_FALSE(Tile(*shop, 1001).selectedMark->ActiveSelf());
    EXPECT_TRUE(Tile(*shop, 1001).buyButton->GetObject().ActiveSelf());
    EXPECT_FALSE(Tile(*shop, 1000).buyButton->GetObject().ActiveSelf());
    // Two items are owned, one of each kind, so the share is 100 * 2 / items, written as 200.0 /
    // items. With 21 items that is about 9.5 percent.
    const size_t items = shop->skinIcons.size() + shop->hatIcons.size();
    EXPECT_GE(shop->skinIcons.size(), 8u);
    EXPECT_GE(shop->hatIcons.size(), 13u) << "twelve hats besides none";
    EXPECT_EQ(shop->skinCount->text, game::numbers::UpTo(200.0 / items, 1) + "%");
    game.Screenshot("skins");
}

TEST_F(ShopTest, BuyingTakesThePriceAndWearsTheItemAShortBalanceBuysNothing) {
    support::Harness game({.configure = content::ConfigureGame});
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    SkinBuy& mint = Tile(*shop, 1001);
    SkinBuy& lava = Tile(*shop, 1005);
    // `Money` with an argument sets the balance, without one it reads it. Exactly the price is the
    // lowest balance that must still buy.
    Info::Money(mint.cost);
    mint.Buy();
    EXPECT_EQ(Info::Money(), 0) << "a balance equal to the price buys";
    EXPECT_EQ(Info::Data().openedSkins, (game::IntList{0, 1}));
    // The tuple holds the skin first, the hat second and a flag third; buying alone makes the new
    // skin the current one.
    EXPECT_EQ(std::get<0>(RobotSkin::GetCurrentSkin()), 1);
    EXPECT_TRUE(mint.selectedMark->ActiveSelf());
    EXPECT_FALSE(Tile(*shop, 1000).selectedMark->ActiveSelf());
    EXPECT_EQ(shop->robot->images[0]->sprite.asset, "sprites/shop/skin_mint_head.svg");

    // One coin short, the other side of the same limit: neither the balance nor the owned list may
    // move.
    Info::Money(lava.cost - 1);
    lava.Buy();
    EXPECT_EQ(Info::Money(), lava.cost - 1);
    EXPECT_EQ(Info::Data().openedSkins, (game::IntList{0, 1}));
    EXPECT_TRUE(shop->NoEnaughtCoinsLabel->ActiveSelf());
    // The label shows right after the refused purchase and has to be gone by itself 2.1 seconds
    // later.
    game.Seconds(2.1);
    EXPECT_FALSE(shop->NoEnaughtCoinsLabel->ActiveSelf());

    ASSERT_TRUE(game.Press("HatsTab"));
    game.Frames(2);
    // Hat 1, not a skin, as the id is below 1000. This purchase goes through the button on the
    // screen, while the two above call `Buy` directly.
    SkinBuy& cap = Tile(*shop, 1);
    Info::Money(cap.cost);
    ASSERT_TRUE(game.Press("price"));
    game.Frames(2);
    EXPECT_EQ(std::get<1>(RobotSkin::GetCurrentSkin()), 1);
    // The preview's picture 3 is the hat, as picture 0 above is the head.
    EXPECT_EQ(shop->robot->images[3]->sprite.asset, "sprites/shop/hat_cap.svg");
    game.Screenshot("hats");
}

TEST_F(ShopTest, RemotePricesReplaceTheTilesOwnByPictureName) {
    // Called before any settings are raised, so that the prices they carry find a listener.
    PricesContainer::Listen();
    support::Harness game({.configure = content::ConfigureGame});
    // After the launch's own fetch of the start-up settings, newer prices arrive.
    ASSERT_TRUE(support::ReachMenu(game));
    game::RemoteStartSettings fetched;
    fetched.storePrices = R"({"skins":[{"title":"skin_mint","price":7}]})";
    // Raised before the shop's button is pressed; the next test raises its prices after it.
    game::StartNotifications::OnSettings.Raise(fetched);
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    EXPECT_EQ(Tile(*shop, 1001).cost, 7);
    EXPECT_EQ(Tile(*shop, 1001).costText->text, "7");
    // Only skin_mint, item 1, is in the remote list, so item 2 keeps the price from its own icon
    // entry.
    EXPECT_EQ(Tile(*shop, 1002).cost, shop->skinIcons[2].price);
}

TEST_F(ShopTest, PricesThatArriveAfterTheShopIsBuiltReachItsTiles) {
    PricesContainer::Listen();
    support::Harness game({.configure = content::ConfigureGame});
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    // Fixes the starting point: the tile shows its own price, so the 9 below can only come from
    // the settings raised in between.
    ASSERT_EQ(Tile(*shop, 1001).cost, shop->skinIcons[1].price);
    game::RemoteStartSettings fetched;
    fetched.storePrices =
        R"({"skins":[{"title":"skin_mint","price":9}],"hats":[{"title":"hat_cap","price":4}]})";
    game::StartNotifications::OnSettings.Raise(fetched);
    // A single frame has to be enough for the open shop to take the prices, with no reopening.
    game.Frames(1);
    EXPECT_EQ(Tile(*shop, 1001).cost, 9);
    EXPECT_EQ(Tile(*shop, 1001).costText->text, "9");
    EXPECT_EQ(Tile(*shop, 1).cost, 4);
    EXPECT_EQ(Tile(*shop, 1000).cost, 0) << "the first item stays free";
}

TEST_F(ShopTest, TheFreeFirstItemsWaitForThePlayersData) {
    support::Harness game({.configure = content::ConfigureGame});
    ASSERT_TRUE(support::ReachMenu(game));
    // The account is full but its data has not come in (a slow backend after a login).
    const std::string player = BackendController::Instance().BackendID;
    // The id is copied out before this reset because the same player is asked for again further
    // down.
    BackendController::Instance().ResetForTests();
    ASSERT_FALSE(BackendController::Instance().UserDataLoaded());
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    game.Frames(10);
    // Checked again after the ten frames: had the data come in meanwhile, the empty lists below
    // would prove nothing.
    ASSERT_FALSE(BackendController::Instance().UserDataLoaded());
    EXPECT_TRUE(Info::Data().openedSkins.empty()) << "nothing is given before the owned lists are known";
    EXPECT_TRUE(Info::Data().openedHats.empty());
    // The id has to be back before `LoadPlayerInfo`, so that the request is for the player who was
    // there before.
    BackendController::Instance().BackendID = player;
    BackendController::Instance().LoadPlayerInfo();  // the data is asked for again, and comes
    ASSERT_TRUE(game.WaitUntil([] { return BackendController::Instance().UserDataLoaded(); }, 600,
                               "the player's data"));
    // The shop stayed open all along, so it has to notice the loaded data by itself and give the
    // first items then.
    game.Frames(2);
    EXPECT_EQ(Info::Data().openedSkins, game::IntList{0});
    EXPECT_TRUE(Tile(*shop, 1000).selectedMark->ActiveSelf());
}

TEST_F(ShopTest, AStoredChoiceBeyondTheListsShowsTheFirstItem) {
    support::Harness game({.configure = content::ConfigureGame});
    ASSERT_TRUE(support::ReachMenu(game));
    // One index past the end and one below zero, stored before the shop opens, cover both ways out
    // of the list; each has to fall back to item 0.
    RobotSkin::ChangeSkin(99);
    RobotSkin::ChangeHat(-3);
    MenuSkinChoose* shop = OpenShop(game);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Tile(*shop, 1000).selectedMark->ActiveSelf());
    EXPECT_TRUE(Tile(*shop, 0).selectedMark->ActiveSelf());
    EXPECT_FALSE(shop->robot->haveHat) << "hat 0 is no hat";
}

TEST_F(ShopTest, TheChoiceIsKeptAndPublishedAsSkinBarHat) {
    // `AvatarText` works from its two arguments alone, so it is checked before any game is
    // running.
    EXPECT_EQ(RobotSkin::AvatarText(1, 2), "1|2");
    support::Harness game({.configure = content::ConfigureGame});
    ASSERT_TRUE(support::ReachMenu(game));
    RobotSkin::ChangeSkin(1);
    RobotSkin::ChangeHat(2);
    // Skin and hat are kept under separate keys; different values, 1 and 2, would show up a swap.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(RobotSkin::RobotSkinKey), 1);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(RobotSkin::RobotHatKey), 2);
    auto [skin, hat, flag] = RobotSkin::GetCurrentSkin();
    EXPECT_EQ(RobotSkin::AvatarText(skin, hat), "1|2");
    EXPECT_EQ(flag, 0);
}

}  // namespace
}  // namespace menus_test

namespace menus_test {
namespace {

TEST_F(ShopTest, TheRobotInPlayWearsTheChoiceAndKeepsItOverItsOwnLook) {
    support::Harness game({.configure = content::ConfigureGame});
    ASSERT_TRUE(support::ReachMenu(game));
    // Chosen before the robot is made, so the new object has to pick the choice up from what is
    // stored.
    RobotSkin::ChangeSkin(5);
    RobotSkin::ChangeHat(3);
    engine::Object& robot = game.Engine().Instantiate(content::RobotTemplate(nullptr), {0, 0});
    game.Frames(2);
    auto* skin = robot.Get<RobotSkin>();
    ASSERT_TRUE(skin);
    // Renderer 3 carries the hat and renderer 1 the torso: hat 3 is hat_party, and skin 5 is the
    // lava skin that the buying test reaches as tile 1005.
    EXPECT_EQ(skin->renderers[3]->sprite, "sprites/shop/hat_party.svg");
    EXPECT_EQ(skin->renderers[1]->sprite, "sprites/shop/skin_lava_torso.svg");
    skin->renderers[1]->sprite = "sprites/robot/body.svg";  // what the animator restores after a dash
    game.Frames(1);
    EXPECT_EQ(skin->renderers[1]->sprite, "sprites/shop/skin_lava_torso.svg");
    // The same renderer with the dash picture is left alone. The skin therefore has to tell
    // body.svg from body_dash.svg; covering whatever it finds would hide the dash.
    skin->renderers[1]->sprite = "sprites/robot/body_dash.svg";
    game.Frames(1);
    EXPECT_EQ(skin->renderers[1]->sprite, "sprites/robot/body_dash.svg")
        << "the dash look stays while it lasts";
}

}  // namespace
}  // namespace menus_test
