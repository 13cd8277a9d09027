/*
 * Drives AuthLoginV2 alone, without the start-up scenes, and compares the three stored login keys
 * with the account state it ends in. Each test prepares the client, the games service or the keys
 * first, then adds the component through StartLogin and runs frames until menuLoading is set. That
 * flag is the common end of all paths, for full accounts and guests alike. The last test covers
 * the helpers that build a player's default name.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "game/accounts/auth_login_v2.hpp"

using namespace game;
using accounts_test::AccountWorld;
using services::SignInStatus;

namespace {

using Info = BackendController::PlayerInfo;

void StartLogin(AccountWorld& w) {
    w.engine->CreateObject("login").Add<AuthLoginV2>();
}

// The three stored login keys as one value, in the order old account checked, old account used,
// anonymous. -1 means that the key isn't stored, which differs from a stored 0. The defaulted
// comparison lets a test check all three at once.
struct Keys {
    int checked, used, anonymous;
    bool operator==(const Keys&) const = default;
};
Keys Read(AccountWorld& w) {
    return {w.Prefs().GetInt(AuthLoginV2::PREFS_KEY_IS_OLD_ACCOUNT_CHECKED, -1),
            w.Prefs().GetInt(AuthLoginV2::PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN, -1),
            w.Prefs().GetInt(AuthLoginV2::PREFS_KEY_ANONYMOUS, -1)};
}

}  // namespace

TEST(StartupLogin, FirstLaunchMakesAFullDeviceAccountAndTheNextLaunchFindsItsProgress) {
    AccountWorld w;
    StartLogin(w);
    ASSERT_TRUE(w.RunUntil([] { return AuthLoginV2::menuLoading; }));
    EXPECT_TRUE(Login::States::IsFullAcc());
    // The menu may open before the player's data and the anonymous key are in place, so these get
    // a wait of their own.
    ASSERT_TRUE(w.RunUntil(
        [&] { return w.Loaded() && w.Prefs().GetInt(AuthLoginV2::PREFS_KEY_ANONYMOUS, -1) == 1; }));
    EXPECT_EQ(Read(w), (Keys{1, 0, 1}));
    std::string id = BackendController::Instance().BackendID;
    w.Settle();
    // The default name is built from the digits of the backend id: an id of a1b2c3 would give
    // Robot123.
    EXPECT_EQ(Info::DisplayName(), "Robot" + DigitsOf(id));

    Info::Money(Info::Money() + 120);
    BackendController::SavePlayerStats();
    w.Settle();

    w.Relaunch();
    StartLogin(w);
    ASSERT_TRUE(w.RunUntil([&] { return AuthLoginV2::menuLoading && w.Loaded(); }));
    EXPECT_EQ(BackendController::Instance().BackendID, id);
    // The exact 120 also shows that a new account starts with no money, since the amount was added
    // to the starting value.
    EXPECT_EQ(Info::Money(), 120);
    EXPECT_EQ(Info::DisplayName(), "Robot" + DigitsOf(id));
}

TEST(StartupLogin, AnUnreachableWorldLeavesAGuestWhoReachesTheMenu) {
    AccountWorld w;
    w.client->SetFaults({.always_fail = true});
    StartLogin(w);
    ASSERT_TRUE(w.RunUntil([] { return AuthLoginV2::menuLoading; }));
    EXPECT_FALSE(Login::States::IsFullAcc());
    EXPECT_EQ(Read(w), (Keys{1, 0, -1}));  // no account yet: the next launch tries the device login again
}

TEST(StartupLogin, SilentSignInAnswers) {
    struct Case {
        SignInStatus status;
        Keys before, after;
        bool full;
    } cases[] = {
        // No definite answer: nothing changes, the next launch asks again.
        {SignInStatus::kNetworkError, {-1, -1, -1}, {-1, -1, -1}, false},
        // A definite no with an account already made: no new login.
        {SignInStatus::kCanceled, {0, 0, 1}, {1, 0, 1}, false},
        // Used before: a 1 stays.
        {SignInStatus::kFailed, {1, 1, 0}, {1, 1, 0}, false},
    };
    // A new world for each case keeps the keys written by one sign-in answer out of the next.
    for (const Case& c : cases) {
        AccountWorld w;
        auto put = [&](const char* key, int v) {
            // A negative value leaves the key out of the store, so the login sees it as missing
            // and not as -1.
            if (v >= 0) w.Prefs().SetInt(key, v);
        };
        put(AuthLoginV2::PREFS_KEY_IS_OLD_ACCOUNT_CHECKED, c.before.checked);
        put(AuthLoginV2::PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN, c.before.used);
        put(AuthLoginV2::PREFS_KEY_ANONYMOUS, c.before.anonymous);
        w.games->next_status = c.status;
        StartLogin(w);
        ASSERT_TRUE(w.RunUntil([] { return AuthLoginV2::menuLoading; })) << services::StatusName(c.status);
        // A few more frames give a late write the chance to show up in the comparison.
        w.Frames(5);
        EXPECT_EQ(Read(w), c.after) << services::StatusName(c.status);
        EXPECT_EQ(Login::States::IsFullAcc(), c.full) << services::StatusName(c.status);
    }
}

TEST(StartupLogin, GamesServiceAccountWithoutAVerifierEndsAsAGuest) {
    AccountWorld w;
    w.games->next_status = SignInStatus::kSuccess;
    w.games->user_id = "g-1";
    w.games->server_code = "code";
    StartLogin(w);
    ASSERT_TRUE(w.RunUntil([] { return AuthLoginV2::menuLoading; }));
    EXPECT_FALSE(Login::States::IsFullAcc());
    // The sign-in itself succeeded, so the used key becomes 1, but no full account came of it. The
    // anonymous key stays missing because no device login replaced the failed one.
    EXPECT_EQ(Read(w), (Keys{1, 1, -1}));  // the next launch takes the same path again
}

TEST(StartupLogin, RobotNames) {
    struct Case {
        const char* reported;
        const char* name;
    } cases[] = {{"123", "Robot123"}, {"Robot77", "Robot77"}, {"", "Robot"}, {"aRobotb", "Robotab"}};
    // The word Robot is taken out wherever it stands and put in front once: aRobotb becomes ab and
    // then Robotab, Robot77 comes out unchanged, and an empty name gives the bare word.
    for (const Case& c : cases) EXPECT_EQ(RobotDisplayName(c.reported), c.name);
    EXPECT_EQ(DigitsOf("a1b2c3"), "123");
    EXPECT_EQ(DigitsOf("abc"), "");
}
