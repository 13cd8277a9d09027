// The settings and help screens in the running menu: what the controls store, how the gears
// turn, account deletion, and the help book over the block catalogue.
#include <gtest/gtest.h>
#include "support/game_launch.hpp"

#include "content/blocks/block_catalogue.hpp"
#include "content/game_setup.hpp"
#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/menus/help_screen.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/menus/shop_coin_pill.hpp"
#include "support/harness.hpp"

namespace menus_test {
namespace {

using game::HelpScreenManager;
using game::SettingsScreenManager;

// Opens the settings and help screens by pressing their buttons in a running menu, then works the
// controls and compares them with what the preferences hold. The options built here add an empty
// Registration scene to the ordinary game, so account deletion has somewhere to arrive. The text
// helpers are checked on their own with tables. Preferences, the menu's statics and the coin
// balance live outside the screens, which is why tests read or reset them directly.
support::LaunchOptions Menu() {
    return {.configure = [](engine::Engine& e) {
        content::ConfigureGame(e);
        e.RegisterScene(5, "Registration", [](engine::Engine&) {});
    }};
}

float GearAngle(const engine::Handle<engine::Object>& gear) {
    return gear->GetTransform().Angle();
}

TEST(SettingsScreen, SlidersStoreTheVolumeAndTurnOnlyTheirOwnGear) {
    support::Harness game(Menu());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.Press("SettingsButton"));
    game.Frames(2);
    auto* settings = game.Engine().FindComponent<SettingsScreenManager>();
    ASSERT_TRUE(settings && settings->IsActive());
    game.Screenshot("settings");

    // Moving a slider over its whole range turns its gear by this much, negative when the value
    // falls.
    const float steps = static_cast<float>(settings->_stepsInCircle);
    settings->_music->SetValue(0.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("Music"), 0.5f);
    // Half the duration catches the gear on its way: from 1 to 0.5 it is heading for -0.5 * steps
    // and must lie between there and 0.
    game.Seconds(settings->_rotateDuration / 2);
    const float midway = GearAngle(settings->_musicGear);
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -0.5f * steps);

    // A new value while the gear still turns: it stops there and turns on by the new change.
    settings->_music->SetValue(0.75f);
    game.Seconds(settings->_rotateDuration + 0.1);
    // The angle adds up changes and is not worked out from the value. With 100 steps and the gear
    // caught at -25, going from 0.5 to 0.75 adds 25 and ends at 0, although 0.75 reached in one
    // move from 1 would end at -25.
    EXPECT_NEAR(GearAngle(settings->_musicGear), midway + 0.25f * steps, 0.5f);
    EXPECT_FLOAT_EQ(GearAngle(settings->_soundGear), 0.0f);

    settings->_sound->SetValue(0.0f);
    game.Seconds(settings->_rotateDuration + 0.1);
    // The sound slider goes from 1 to 0, a full range, so its gear makes the whole turn back.
    EXPECT_NEAR(GearAngle(settings->_soundGear), -steps, 0.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("Sound", 1), 0.0f);
}

TEST(SettingsScreen, SwitchesStoreAtOnceAndReachTheReminders) {
    support::Harness game(Menu());
    ASSERT_TRUE(support::ReachMenu(game));
    std::vector<bool> told;
    // The callback is static and captures a local by reference, so it is cleared at the end,
    // before told goes away.
    SettingsScreenManager::onNotificationsChanged = [&](bool on) { told.push_back(on); };
    game.Press("SettingsButton");
    game.Frames(2);
    auto* settings = game.Engine().FindComponent<SettingsScreenManager>();
    ASSERT_TRUE(settings->notifications->IsOn()) << "reminders start on";
    settings->notifications->SetOn(false);
    settings->noClipToggle->SetOn(false);
    // The fallback is 1, so reading 0 proves the switch was stored and not just missing.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("notifications", 1), 0);
    EXPECT_EQ(engine::Preferences::Shared().GetInt("CameraClipSettings", 1), 0);
    // Exactly one call: the camera switch stores its value without telling the reminders.
    EXPECT_EQ(told, std::vector<bool>{false});
    SettingsScreenManager::onNotificationsChanged = nullptr;
}

TEST(SettingsScreen, DeletingTheAccountWipesThePreferencesAfterAConfirmation) {
    support::Harness game(Menu());
    ASSERT_TRUE(support::ReachMenu(game));
    // The skin key is not one of this screen's settings, so its loss shows that the wipe goes
    // beyond them.
    engine::Preferences::Shared().SetInt("RobotSkinKey", 3);
    engine::Preferences::Shared().SetFloat("Music", 0.2f);
    game::LastMenuHandler::prevMenu1 = game::LastMenuHandler::PrevMenu::playOnline;  // as play mode records
    game::LastMenuHandler::savedPage = 2;
    game.Press("SettingsButton");
    game.Frames(2);
    game.Press("DeleteAccountButton");
    game.Frames(2);
    // The first button only opens the question; the wipe waits for ConfirmDelete.
    EXPECT_TRUE(engine::Preferences::Shared().HasKey("RobotSkinKey"))
        << "nothing goes before the confirmation";
    game.Screenshot("confirm");
    ASSERT_TRUE(game.Press("ConfirmDelete"));
    ASSERT_TRUE(game.WaitForScene("Registration"));
    EXPECT_FALSE(engine::Preferences::Shared().HasKey("RobotSkinKey"));
    EXPECT_FALSE(engine::Preferences::Shared().HasKey("Music"));
    // The next account's menu opens at its front, not at the last account's list.
    EXPECT_EQ(game::LastMenuHandler::prevMenu1, game::LastMenuHandler::PrevMenu::no);
    EXPECT_EQ(game::LastMenuHandler::GetPrevMenu(), game::LastMenuHandler::PrevMenu::no);
    EXPECT_EQ(game::LastMenuHandler::savedPage, -1);
}

TEST(HelpScreen, HelpTextsBreakIntoParagraphs) {
    // Both spellings are two plain characters in the text, a slash or a backslash followed by n,
    // and each becomes an empty line between paragraphs. One text may mix them.
    const std::pair<const char*, const char*> cases[] = {
        {"Jump/nthen dash", "Jump\n\nthen dash"},
        {"Jump\\nthen dash", "Jump\n\nthen dash"},
        {"a/nb\\nc", "a\n\nb\n\nc"},
        {"no breaks", "no breaks"},
    };
    for (auto [text, shown] : cases) EXPECT_EQ(HelpScreenManager::FormatHelp(text), shown) << text;
}

TEST(HelpScreen, EveryCatalogueBlockHasATileThatExplainsIt) {
    support::Harness game(Menu());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.Press("HelpButton"));
    game.Frames(2);
    auto* help = game.Engine().FindComponent<HelpScreenManager>();
    ASSERT_TRUE(help && help->IsActive());
    size_t tiles = 0;
    for (const auto& group : help->groups) {
        tiles += group.blocks.size();
        // Each tile shows real art: the enemies' pictures live with the enemies, not the blocks.
        for (const auto& block : group.blocks)
            EXPECT_FALSE(engine::paths::FindAsset(block.sprite).empty()) << block.sprite;
    }
    // The groups together hold as many tiles as the catalogue has blocks, so a block left out of
    // the groups shows up as a smaller sum.
    EXPECT_EQ(tiles, content::BlockKinds().size());
    // No group is open until one is picked.
    for (const auto& w : help->_blockSelectingWindows) EXPECT_FALSE(w->ActiveSelf());
    game.Screenshot("groups");

    // The palette group's number serves as the index into groups, buttons and windows alike, so
    // the three have to keep the same order as the enum.
    const size_t hazards = static_cast<size_t>(content::PaletteGroup::Hazards);
    ASSERT_LT(hazards, help->_groupSelectingButtons.size());
    ASSERT_TRUE(game.Press(help->groups[hazards].name));
    game.Frames(2);
    for (size_t i = 0; i < help->_blockSelectingWindows.size(); ++i) {
        // Picking a group opens its window and leaves all the others closed.
        EXPECT_EQ(help->_blockSelectingWindows[i]->ActiveSelf(), i == hazards);
    }
    game.Screenshot("hazards");

    ASSERT_TRUE(game.Press("tile"));
    game.Frames(2);
    ASSERT_TRUE(help->_infoFrame->IsActive());
    // The pressed tile has to be the group's first block, since the expected text comes from
    // there.
    EXPECT_EQ(help->_infoText->text,
              HelpScreenManager::FormatHelp(std::string(help->groups[hazards].blocks.front().about)));
    game.Screenshot("text");
    game.Tap({20, 20});
    game.Frames(1);
    EXPECT_FALSE(help->_infoFrame->IsActive()) << "a touch anywhere closes the text";
}

TEST(CoinPill, FollowsTheBalanceInGroupsOfThousands) {
    // Commas are set from the right, so 1250 has one after its first digit and 1234567 has two;
    // below a thousand there is none.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1250, "1,250"}, {1234567, "1,234,567"}};
    for (auto [coins, text] : cases) EXPECT_EQ(game::CoinsText(coins), text);
    support::Harness game(Menu());
    ASSERT_TRUE(support::ReachMenu(game));
    // Only the balance is changed; the pill has to pick it up by itself within the next frames.
    game::BackendController::PlayerInfo::Money(1250);
    game.Frames(2);
    auto* pill = game.Engine().FindComponent<game::CoinPill>();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->label->text, "1,250");
    game.Screenshot("front");
    // The balance belongs to a shared instance, so it is put back for the tests that follow.
    game::BackendController::Instance().ResetForTests();
}

}  // namespace
}  // namespace menus_test
