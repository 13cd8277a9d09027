#include <gtest/gtest.h>

#include "account_world.hpp"
#include "content/accounts/account_scenes.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/scene_index.hpp"

using namespace game;
using accounts_test::AccountWorld;

namespace {

// Launches the app's start-up scenes and runs them until the menu shows; returns the game time.
float LaunchToMenu(AccountWorld& w) {
    w.engine->RegisterScene(0, "Start", content::accounts::BuildStartupScene);
    w.engine->RegisterScene(1, "LoadScene", content::accounts::BuildLoadingScene);
    w.engine->RegisterScene(scene_index::kMenu, "Menu", [](engine::Engine&) {});
    w.engine->RegisterScene(scene_index::kRegistration, "Registration",
                            content::accounts::BuildRegistrationScene);
    w.engine->LoadScene(0);
    int frames = 0;
    w.RunUntil([&] {
        ++frames;
        return w.engine->SceneName() == "Menu";
    });
    return static_cast<float>(frames) * engine::Time::kStep;
}

}  // namespace

TEST(StartupJourney, FirstLaunchReachesTheMenuWithAFullAccountAndTheNextKeepsItsProgress) {
    AccountWorld w;
    float seconds = LaunchToMenu(w);
    EXPECT_EQ(w.engine->SceneName(), "Menu");
    EXPECT_LT(seconds, 1.7f);
    EXPECT_TRUE(Login::States::IsFullAcc());
    ASSERT_TRUE(w.RunUntil([&] { return w.Loaded(); }));
    BackendController::PlayerInfo::Money(300);
    BackendController::SavePlayerStats();
    w.Settle();

    w.Relaunch();
    LaunchToMenu(w);
    ASSERT_TRUE(w.RunUntil([&] { return w.Loaded(); }));
    EXPECT_EQ(BackendController::PlayerInfo::Money(), 300);
}

TEST(StartupJourney, WithoutTheServerTheGuestStillGetsToTheMenu) {
    AccountWorld w;
    w.client->SetFaults({.always_fail = true});
    LaunchToMenu(w);
    EXPECT_EQ(w.engine->SceneName(), "Menu");
    EXPECT_FALSE(Login::States::IsFullAcc());
}
