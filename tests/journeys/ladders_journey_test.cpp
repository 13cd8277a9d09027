// Two players on one real server, each on a device of their own: the second signs up with an
// e-mail and a password through the screens, and both find each other on the coin ladder. What
// either device wrote to its log or its preferences holds no password, session ticket or
// remember-me id.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_auth_service.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/ladder.hpp"
#include "game/menus/shop_robot_skin.hpp"
#include "harness.hpp"
#include "support/game_launch.hpp"
#include "support/separate_process.hpp"

namespace {

namespace fs = std::filesystem;
using game::BackendController;

constexpr const char* kPassword = "jump-high-7";

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A device of its own that talks to the server.
fs::path Device(const fs::path& root, const std::string& name, const std::string& server) {
    fs::path folder = root / name;
    fs::create_directories(folder);
    std::ofstream(folder / "settings.txt") << "server = " << server << "\n";
    return folder;
}

void WaitForPlayerData(support::Harness& game) {
    ASSERT_TRUE(game.WaitUntil(
        [] {
            return BackendController::Instance().StatsLoaded() &&
                   BackendController::Instance().UserDataLoaded();
        },
        1200, "the player data"));
}

/// Earns coins and waits until the backend has them.
void Earn(support::Harness& game, int coins) {
    BackendController::PlayerInfo::Money(coins);
    BackendController::SavePlayerStats();
    game.Seconds(2);
}

void TapAndType(support::Harness& game, const char* field, const std::string& text) {
    game.Press(field);
    game.Frames(2);
    game.Type(text);
    game.Frames(2);
}

/// What the device kept where anyone can read it: no secret of the player's.
void ExpectNoSecrets(const fs::path& folder, const std::string& rememberMeId) {
    for (const char* name : {"log.txt", "preferences.json"}) {
        const std::string text = Read(folder / name);
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find(kPassword), std::string::npos) << name << " holds the password";
        if (!rememberMeId.empty()) {
            EXPECT_EQ(text.find(rememberMeId), std::string::npos) << name << " holds the remember-me id";
        }
        // Session tickets are long runs of hex digits; the backend id is 16.
        std::smatch long_hex;
        EXPECT_FALSE(std::regex_search(text, long_hex, std::regex("[0-9a-fA-F]{32,}")))
            << name << " holds " << long_hex.str();
    }
}

TEST(LaddersJourney, TwoPlayersOnOneServerSeeEachOtherAndNoSecretIsKept) {
    services::testing::TempDir root;
    services::testing::ServerProcess server(root.File("world.db"));
    const fs::path first = Device(root.path(), "ana", server.Url());
    const fs::path second = Device(root.path(), "bo", server.Url());

    support::RunInSeparateProcess([&] {
        support::Harness game(support::Game({.dataFolder = first}));
        ASSERT_TRUE(support::ReachMenu(game));
        WaitForPlayerData(game);
        Earn(game, 250);
        // Dressed as the shop dresses a player: skin 3 and hat 4 on the backend profile.
        services::Lifetime life = services::MakeLifetime();
        game::AccountServices::Get().backend->SetAvatarUrl(game::RobotSkin::AvatarText(3, 4),
                                                           {life, [](const services::Done&) {}, nullptr});
        game.Seconds(1);
    });

    support::RunInSeparateProcess([&] {
        support::Harness game(support::Game({.dataFolder = second}));
        ASSERT_TRUE(support::ReachMenu(game));
        // A new account of their own: away from the device's one, onto the sign-up screen.
        game.Press("SettingsButton");
        game.Frames(10);
        game.Press("DeleteAccountButton");
        game.Frames(5);
        game.Press("ConfirmDelete");
        ASSERT_TRUE(game.WaitForScene("Registration"));
        TapAndType(game, "EmailField", "bo@example.org");
        TapAndType(game, "PasswordField", kPassword);
        TapAndType(game, "NicknameField", "Bo42");
        game.Press("Enter");
        ASSERT_TRUE(
            game.WaitUntil([&] { return game.FindUi("Create") != nullptr; }, 600, "the sign-up offer"));
        game.Press("Create");
        ASSERT_TRUE(support::ReachMenu(game));
        WaitForPlayerData(game);
        Earn(game, 120);

        game.Press("ProfileButton");
        game.Frames(10);
        game.Press("LaddersButton");
        game.Frames(5);
        game.Press("Tab Rich");
        game::Ladder* rich = nullptr;
        for (game::Ladder* ladder : game.Engine().FindComponents<game::Ladder>())
            if (ladder->charName == "money") rich = ladder;
        ASSERT_NE(rich, nullptr);
        ASSERT_TRUE(game.WaitUntil([&] { return !rich->loading && rich->elements.size() >= 2; }, 600,
                                   "both players on the ladder"));
        game.Frames(5);
        game.Screenshot("rich_ladder");
        std::vector<std::string> values, names;
        for (auto& row : rich->elements) {
            auto* entry = row->Get<game::LadderEntry>();
            values.push_back(entry->value->text);
            names.push_back(entry->Name->text);
        }
        EXPECT_EQ(values[0], "250") << "the other player leads";
        EXPECT_EQ(values[1], "120");
        EXPECT_EQ(names[1], "Bo42");
        EXPECT_EQ(rich->self->value->text, "120") << "the player's own row";
        for (auto& row : rich->elements) EXPECT_TRUE(row->ActiveInHierarchy()) << "the rows show";
        auto* leader = rich->elements[0]->Get<game::LadderEntry>();
        EXPECT_EQ(leader->iconSkin->sprite.asset, "sprites/shop/skin_berry_head.svg") << "the leader's skin";
        EXPECT_EQ(leader->hatSkin->sprite.asset, "sprites/shop/hat_top.svg") << "the leader's hat";
        EXPECT_FALSE(rich->elements[1]->Get<game::LadderEntry>()->hatSkin->Enabled()) << "a bare head";

        engine::Preferences::Shared().Save();
        ExpectNoSecrets(second, game::BackendAuthService::RememberMeId());
    });
    ExpectNoSecrets(first, "");
}

}  // namespace
