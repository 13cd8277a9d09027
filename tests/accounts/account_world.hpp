#pragma once
// A launch of the game's accounts side over a real in-process world: a temporary data folder (the
// preferences, the credentials and the world's database), a scripted games service and the
// Login::States manager. Relaunch() keeps the folder and starts a new run of the app.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth_login_v2.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "services/client/connect.hpp"
#include "services/device/credentials.hpp"
#include "services/signin/games_sign_in.hpp"

namespace accounts_test {

namespace fs = std::filesystem;

class AccountWorld {
  public:
    AccountWorld()
        : folder_(fs::temp_directory_path() /
                  ("bopvex-accounts-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Launch();
    }
    ~AccountWorld() {
        Shutdown();
        fs::remove_all(folder_);
    }

    /// A new run of the app over the same data folder.
    void Relaunch() {
        Shutdown();
        Launch();
    }

    void Frame() {
        queue.Pump();
        engine->RunFrame(engine::Time::kStep);
    }
    /// Runs frames until the condition holds (5 s of real time at most).
    bool RunUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Loaded() {
        auto& c = game::BackendController::Instance();
        return c.StatsLoaded() && c.UserDataLoaded();
    }
    /// Runs until every call issued so far has answered.
    void Settle() {
        bool done = false;
        client->GetTitleData({"none"},
                             {life, [&](const auto&) { done = true; }, [&](const auto&) { done = true; }});
        RunUntil([&] { return done; });
    }
    void MakeFull(const std::string& id) {
        game::Login::States::SetAccount(true);
        game::BackendController::SetUserID({id, "", false});
    }
    engine::Preferences& Prefs() { return engine::Preferences::Shared(); }

    services::MainThreadQueue queue;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<services::WorldClient> client;
    std::unique_ptr<services::ScriptedGamesSignIn> games;
    std::unique_ptr<services::SealedFileCredentials> credentials;
    std::unique_ptr<services::BackendCloudAuth> cloud;
    services::Lifetime life = services::MakeLifetime();

  private:
    void Launch() {
        engine::paths::SetDataFolder(folder_);
        engine::Preferences::CloseShared();
        engine = std::make_unique<engine::Engine>();
        services::Error error;
        client = services::Connect({"", folder_.string(), BOPVEX_WORLD_SEED_DIR, "", {}}, queue, &error);
        games = std::make_unique<services::ScriptedGamesSignIn>(queue);
        credentials = std::make_unique<services::SealedFileCredentials>(folder_.string());
        cloud = std::make_unique<services::BackendCloudAuth>(*client);
        game::AccountServices s;
        s.backend = client.get();
        s.gamesSignIn = games.get();
        s.cloudAuth = cloud.get();
        s.credentials = credentials.get();
        game::AccountServices::Set(std::move(s));
        game::BackendController::Instance().ResetForTests();
        game::AuthLoginV2::menuLoading = false;
        engine->CreateObject("states").Add<game::Login::States>();
    }
    void Shutdown() {
        game::AccountServices::Set({});
        engine.reset();
        client.reset();
        while (queue.Pump() > 0) {
        }
        engine::Preferences::CloseShared();
    }

    static inline int counter_ = 0;
    fs::path folder_;
};

}  // namespace accounts_test
