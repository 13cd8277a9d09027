#pragma once
// A launch of the cloud level service over a real in-process world filled with the starter levels:
// a data folder of its own (preferences, level cache, database), a signed-in player with a display
// name, and the LevelCloud manager on a bare engine.
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/online/level_cloud.hpp"
#include "services/client/connect.hpp"

namespace online_test {

namespace fs = std::filesystem;

class CloudWorld {
  public:
    /// `seed` is the starter world a new database is filled from.
    explicit CloudWorld(services::ServiceFaults faults = {}, bool startManager = true,
                        const std::string& seed = BOPVEX_WORLD_SEED_DIR)
        : folder_(fs::temp_directory_path() /
                  ("bopvex-online-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::paths::SetDataFolder(folder_);
        engine::Preferences::CloseShared();
        game::LevelCloud::ResetForTests();
        game::BackendController::Instance().ResetForTests();
        engine = std::make_unique<engine::Engine>();
        services::Error error;
        client = services::Connect({"", folder_.string(), seed, "", {}}, queue, &error);
        game::LevelCloud::SetStore(client.get());
        SignIn("player-one", "Ann");
        client->SetFaults(faults);
        if (startManager) StartManager();
    }
    ~CloudWorld() {
        engine.reset();
        client.reset();
        while (queue.Pump() > 0) {
        }
        game::LevelCloud::ResetForTests();
        engine::Preferences::CloseShared();
        fs::remove_all(folder_);
    }

    void StartManager() {
        engine->CreateObject("cloud").Add<game::LevelCloud>();
        Frame();
    }
    void SignIn(const std::string& customId, const std::string& name) {
        bool done = false;
        client->LoginWithCustomId(customId, true,
                                  {life, [&](const auto&) { done = true; }, [&](const auto&) {}});
        RunUntil([&] { return done; });
        game::BackendController::PlayerInfo::Data().DisplayName = name;
    }

    void Frame() {
        queue.Pump();
        engine->RunFrame(engine::Time::kStep);
    }
    bool RunUntil(const std::function<bool()>& condition, int seconds = 5) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Runs until every call issued so far has answered (one client's calls answer in order).
    void Settle() {
        bool done = false;
        client->Get("none", "none",
                    {life, [&](const auto&) { done = true; }, [&](const auto&) { done = true; }});
        RunUntil([&] { return done; });
        Frame();
    }
    std::optional<std::string> Read(const std::string& collection, const std::string& id) {
        std::optional<std::string> doc;
        bool done = false;
        client->Get(collection, id,
                    {life, [&](const auto& d) { doc = d, done = true; }, [&](const auto&) { done = true; }});
        RunUntil([&] { return done; });
        return doc;
    }
    /// The catalogue in the cloud now.
    game::Catalogue CloudCatalogue();
    game::CatalogueEntry CloudScores(const std::string& id) {
        auto doc = Read("Scores", id);
        return doc ? game::LevelCloud::ParseFlatDocument(*doc) : game::CatalogueEntry();
    }
    fs::path Folder() const { return folder_; }

    services::MainThreadQueue queue;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<services::WorldClient> client;
    services::Lifetime life = services::MakeLifetime();

    static constexpr const char* kFirstHop = "online_mapFirst Hop (by Bopvex)";
    static constexpr const char* kTwoSteps = "online_mapTwo Steps (by Bopvex)";

  private:
    static inline int counter_ = 0;
    fs::path folder_;
};

/// Runs `catalogue`'s "data" text through the cloud document's JSON.
std::string CatalogueData(const std::string& documentJson);

}  // namespace online_test
