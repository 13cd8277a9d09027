// The player renames themselves from the profile, by touch.
#include <gtest/gtest.h>

#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/auth.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/accounts/profile_screen.hpp"
#include "support/game_launch.hpp"

namespace {

using game::BackendController;

// One helper drives both renames, first with a name that must be refused and then with one that
// must be taken, so the refusal is checked against the name the account started with.
TEST(NicknameJourney, ANewNicknameFromTheProfileIsTheDisplayNameAndABadOneIsNotSent) {
    support::Harness game(support::Game({}));
    ASSERT_TRUE(support::ReachMenu(game));
    // The starting name is read only once the account is full, so that a late login cannot change
    // it between the two comparisons.
    ASSERT_TRUE(game.WaitUntil([] { return game::Login::States::IsFullAcc(); }, 600, "the account"));
    ASSERT_TRUE(game.Press("ProfileButton"));
    game.Frames(5);
    auto* profile = game.Engine().FindComponent<game::PlayerInfoScreen>();
    ASSERT_NE(profile, nullptr);
    const std::string before = BackendController::PlayerInfo::DisplayName();

    // Only the touches are checked here. Whether the name was taken is left to the caller, because
    // the two calls expect opposite results.
    auto rename = [&game](const std::string& name) {
        EXPECT_TRUE(game.Press("RenameButton"));
        game.Frames(2);
        EXPECT_TRUE(game.Press("NicknameInput"));
        game.Type(name);
        EXPECT_TRUE(game.Press("NicknameSave"));
        game.Frames(30);
    };
    rename("ab");  // too short: nothing is sent and the window stays
    EXPECT_EQ(BackendController::PlayerInfo::DisplayName(), before);
    // The refused name leaves the window open, so it is closed here and the second rename can
    // begin at RenameButton again.
    ASSERT_TRUE(game.Press("NicknameCancel"));
    game.Frames(2);

    rename("Ana42");
    ASSERT_TRUE(game.WaitUntil([] { return BackendController::PlayerInfo::DisplayName() == "Ana42"; }, 600,
                               "the new name"));
    game.Frames(5);
    auto* names = game.Engine().FindComponent<game::LoginAndNotificationsCallbacks>();
    ASSERT_NE(names, nullptr);
    EXPECT_FALSE(names->NewNickWindow->ActiveSelf()) << "the window closes once the name is in";
    EXPECT_EQ(profile->playerNameLevels->text, "Ana42");
    EXPECT_EQ(profile->playerNameCreator->text, "Ana42") << "the creator panel follows";
    game.Screenshot("renamed");
}

}  // namespace
