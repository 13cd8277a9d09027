/*
 * Exercises loading and saving of a player's statistics and lists through BackendController,
 * against the service client held by AccountWorld. LoginAndLoad brings a test to the state after a
 * finished start-up; the tests then change values through Info and the controller, and ServerStats
 * and ServerData read back what reached the server. Controller, Info and login states are reached
 * through statics, so every test builds its AccountWorld before touching them. Answers arrive in
 * callbacks while the world runs, so a result has to be waited for.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "engine/device/platform.hpp"
#include "game/foundation/level_builder.hpp"

using namespace game;
using accounts_test::AccountWorld;

namespace {

using Info = BackendController::PlayerInfo;

// Logs the device in and loads its player data, as the start-up does.
std::string LoginAndLoad(AccountWorld& w) {
    // The callback writes to this local, so the wait must end before the function goes on;
    // MakeFull needs the id, and the load comes after it. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value, so a failed wait is reported and the steps below
    // still run.
    std::string id;
    w.client->LoginWithDeviceId(engine::platform::DeviceId(), true,
                                {w.life, [&](const services::LoginResult& r) { id = r.player_id; }, nullptr});
    EXPECT_TRUE(w.RunUntil([&] { return !id.empty(); }));
    w.MakeFull(id);
    BackendController::Instance().LoadPlayerInfo();
    EXPECT_TRUE(w.RunUntil([&] { return w.Loaded(); }));
    return id;
}

// Settle comes first so that a save issued just before is dealt with ahead of the read. No error
// handler is passed: if the request fails, stats stays unset and the caller gets an empty result.
services::Statistics ServerStats(AccountWorld& w) {
    w.Settle();
    std::optional<services::Statistics> stats;
    w.client->GetStatistics({w.life, [&](const services::Statistics& s) { stats = s; }, nullptr});
    w.RunUntil([&] { return stats.has_value(); });
    return stats.value_or(services::Statistics{});
}

services::TextMap ServerData(AccountWorld& w, const std::string& id) {
    w.Settle();
    std::optional<services::TextMap> data;
    w.client->GetUserData(id, {}, {w.life, [&](const services::TextMap& d) { data = d; }, nullptr});
    w.RunUntil([&] { return data.has_value(); });
    return data.value_or(services::TextMap{});
}

}  // namespace

TEST(BackendClient, NothingIsSavedOverDataThatHasNotLoaded) {
    AccountWorld w;
    std::string id = LoginAndLoad(w);
    Info::Money(1000);
    Info::Data().openedSkins = {1001};
    BackendController::SavePlayerStats();
    BackendController::Instance().SaveLevelHistory();
    w.Settle();

    // Next launch: the coin rain pays and the shop sells before the load has answered.
    w.Relaunch();
    w.client->LoginWithDeviceId(engine::platform::DeviceId(), true, {w.life, [](const auto&) {}, nullptr});
    w.Settle();
    w.MakeFull(id);
    // Local values hold just what was earned since the relaunch, 50 coins here and skin 1002
    // below. Both saves have to wait, because no load has succeeded yet.
    Info::Money(Info::Money() + 50);
    BackendController::SavePlayerStats();
    Info::Data().openedSkins.push_back(1002);
    BackendController::Instance().SaveLevelHistory();
    w.Settle();
    EXPECT_EQ(ServerStats(w)["money"], 1000);  // nothing overwritten yet

    // The first load fails; it is tried again, and the waiting saves then land on top of it.
    w.client->SetFaults({.always_fail = true});
    BackendController::Instance().LoadPlayerInfo();
    w.Frames(20);
    EXPECT_FALSE(w.Loaded());
    // LoadPlayerInfo is not called again, so reaching Loaded shows that the controller repeats the
    // load by itself.
    w.client->SetFaults({});
    ASSERT_TRUE(w.RunUntil([&] { return w.Loaded(); }));
    // The load merges instead of replacing: 1000 from the server plus 50 earned locally is 1050,
    // and the server's skin 1001 comes before the local 1002.
    EXPECT_EQ(Info::Money(), 1050);
    EXPECT_EQ(Info::Data().openedSkins, (IntList{1001, 1002}));
    EXPECT_EQ(ServerStats(w)["money"], 1050);
    // The lists are joined with | inside one JSON string, so the quotes belong to the stored
    // value; skins are the middle list.
    EXPECT_EQ(ServerData(w, id)["SkinsInfo"], R"("[]|[1001,1002]|[]")");
}

TEST(BackendClient, AFailedStatisticsSaveStaysMarked) {
    AccountWorld w;
    LoginAndLoad(w);
    Info::Wins(3);
    Info::Wins(4);
    w.client->SetFaults({.always_fail = true});
    BackendController::SavePlayerStats();
    w.Settle();
    // Faults are lifted after Settle, so that the save is answered while they are still on.
    w.client->SetFaults({});
    w.Frames(2);
    EXPECT_FALSE(Info::Data().changedValues.empty());
    BackendController::SavePlayerStats();
    // Checked with no frame in between: the marks go as soon as the save is issued, so a failed
    // one has to leave them set again for the next call.
    EXPECT_TRUE(Info::Data().changedValues.empty());
    EXPECT_EQ(ServerStats(w)["WinsKey"], 4);
}

TEST(BackendClient, GuestsAndOtherAccountsSaveNothing) {
    AccountWorld w;
    std::string id = LoginAndLoad(w);
    // The data has loaded by now, so it is the missing account that keeps the win out of both the
    // history and the counter.
    Login::States::SetAccount(false);
    BackendController::SaveMapToWinHistory("online_mapA (by B)");
    EXPECT_TRUE(Info::Data().MapCompletedHistoryIDs.empty());  // so every guest win is a first win
    EXPECT_EQ(Info::Wins(), 0);

    Login::States::SetAccount(true);
    Info::Money(77);
    // A change of id drops the 77 coins and the loaded state, so one account's values do not carry
    // over to the next.
    BackendController::SetUserID({"another", "", false});
    EXPECT_EQ(Info::Money(), 0);
    EXPECT_FALSE(BackendController::Instance().StatsLoaded());
    BackendController::Instance().ForgetAccount();
    EXPECT_FALSE(Login::States::IsFullAcc());
    EXPECT_TRUE(BackendController::Instance().BackendID.empty());
    EXPECT_FALSE(w.client->LoggedIn());
}

TEST(BackendClient, CountersAndHistory) {
    AccountWorld w;
    std::string id = LoginAndLoad(w);
    LevelBuilder::SetLocalLevel();
    BackendController::OnFail(2);
    EXPECT_EQ(Info::Fails(), 0);
    LevelBuilder::SetOnlineLevel();
    BackendController::OnFail(0);
    EXPECT_EQ(ServerStats(w).count("FailsKey"), 1u);  // sent even when nothing was added
    LevelBuilder::SetLocalLevel();

    BackendController::OnManyLivesComplete(6);
    // This is a best and not a sum: a second 6 leaves 6, where adding would give 12.
    BackendController::OnManyLivesComplete(6);
    EXPECT_EQ(Info::ManyLivesBest(), 6);

    Info::PlayerExp(12500);  // level 2
    // The gain depends on difficulty and current level: at level 2, difficulty 0 gives 80 and
    // difficulty 3 gives 400. Each call also raises the slot of its difficulty in the seven-entry
    // list.
    BackendController::OnLevelComplete(0);
    BackendController::OnLevelComplete(3);
    EXPECT_EQ(Info::PlayerExp(), 12500 + 80 + 400);
    EXPECT_EQ(Info::Data().CompletedLevelsDifficulties, (IntList{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Info::ExpertLevelsCompleted(), 1);

    BackendController::SaveMapToHistory("a", false);
    BackendController::SaveMapToHistory("b", false);
    // Playing a map again moves its id to the end instead of listing it twice: a, b, a becomes b,
    // a.
    BackendController::SaveMapToHistory("a", true);
    EXPECT_EQ(Info::Data().MapPlayHistoryIDs, (IdList{"b", "a"}));
    BackendController::SaveMapToWinHistory("a");
    // The second win on the same map raises Wins to 2 but does not add the id again, as the stored
    // LevelCompletedKey shows.
    BackendController::SaveMapToWinHistory("a");
    EXPECT_EQ(Info::Wins(), 2);
    services::Statistics stats = ServerStats(w);
    EXPECT_EQ(stats["WinsKey"], 2);
    EXPECT_EQ(stats["FailsKey"], 0);
    EXPECT_EQ(stats["30LivesBestKey"], 6);
    services::TextMap data = ServerData(w, id);
    EXPECT_EQ(data["LevelHistory"], R"(["b","a"])");
    EXPECT_EQ(data["LevelCompletedKey"], R"(["a"])");
    EXPECT_EQ(data["CompletedLevelsDifficultiesKey"], "[1,0,0,1,0,0,0]");
}

// The return value tells whether the map's state changed, so a repeated like or unlike gives
// false. The removed argument tells whether the opposite list lost the map: false for the first
// dislike, true when the like takes m out of the dislikes.
TEST(BackendClient, LikesMoveBetweenTheLists) {
    AccountWorld w;
    LoginAndLoad(w);
    bool removed = false;
    EXPECT_TRUE(BackendController::Liker::TryDislikeMap("m", removed));
    EXPECT_FALSE(removed);
    EXPECT_TRUE(BackendController::Liker::TryLikeMap("m", removed));
    EXPECT_TRUE(removed);
    EXPECT_TRUE(BackendController::Liker::IsLikedMap("m"));
    EXPECT_FALSE(BackendController::Liker::IsDislikedMap("m"));
    EXPECT_FALSE(BackendController::Liker::TryLikeMap("m", removed));
    EXPECT_TRUE(BackendController::Liker::TryUnLikeMap("m"));
    EXPECT_FALSE(BackendController::Liker::TryUnLikeMap("m"));
}
