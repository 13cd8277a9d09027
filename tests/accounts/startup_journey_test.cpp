/*
 * Runs the start-up scenes from the first one to the menu and checks which account the player
 * holds on arrival. Two tests use the AccountWorld and LaunchToMenu, once with a working server
 * and a relaunch, once with every client call failing. The last test builds its own engine with
 * AccountSetup and a temporary data folder, and has to clear the shared state that the world would
 * otherwise handle.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "content/accounts/account_scenes.hpp"
#include "content/accounts/account_setup.hpp"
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
    // The outcome of RunUntil is dropped here, so a launch that never reaches the menu still
    // returns a time. Callers check SceneName themselves. The time is the number of condition
    // checks multiplied by the frame step.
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
    // Reaching the menu doesn't prove that the player's data has arrived, so the test waits for it
    // before changing the money.
    ASSERT_TRUE(w.RunUntil([&] { return w.Loaded(); }));
    BackendController::PlayerInfo::Money(300);
    BackendController::SavePlayerStats();
    // The save has to finish before the relaunch, or the second launch could read the old amount.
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

TEST(StartupJourney, TheAppsOwnServicesDeliverTheirAnswersEachFrame) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("bopvex-setup-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::paths::SetDataFolder(folder);
    // Preferences, the backend and menuLoading are shared by the whole process. They are cleared
    // after the folder has changed, so nothing from an earlier test decides this launch.
    engine::Preferences::CloseShared();
    BackendController::Instance().ResetForTests();
    AuthLoginV2::menuLoading = false;
    {
        engine::Engine engine;
        engine.AddSystem<content::accounts::AccountSetup>(engine,
                                                          "store_page = https://example.org/bopvex\n");
        EXPECT_EQ(AccountServices::Get().settings.storePageUrl, "https://example.org/bopvex");
        engine.RegisterScene(0, "Start", content::accounts::BuildStartupScene);
        engine.RegisterScene(scene_index::kMenu, "Menu", [](engine::Engine&) {});
        engine.RegisterScene(scene_index::kRegistration, "Registration",
                             content::accounts::BuildRegistrationScene);
        engine.LoadScene(0);
        // Frames at their own pace: the loading screen gives the login the time it takes to fill
        // (a new world is made and filled by the first call, which is slow under a sanitizer).
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline turns a launch that hangs into a failed scene check below. The checks in
        // this test are EXPECT, not ASSERT, so a failure still reaches the clean-up at the end.
        while (engine.SceneName() != "Menu" && std::chrono::steady_clock::now() < deadline) {
            engine.RunFrame(engine::Time::kStep);
            std::this_thread::sleep_for(std::chrono::duration<double>(engine::Time::kStep));
        }
        EXPECT_EQ(engine.SceneName(), "Menu");
        EXPECT_TRUE(Login::States::IsFullAcc());
    }
    // The inner block has destroyed the engine by now, so the preferences are closed after their
    // last user and before their folder is deleted.
    engine::Preferences::CloseShared();
    fs::remove_all(folder);
}
