// The catalogue handed from the document store's worker to the main thread: reads parsed on
// other threads while the main thread adopts and reads the lists, and finished plays counted in
// transactions on the worker. Run under the thread sanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/scene/engine.hpp"
#include "game/online/level_cloud.hpp"
#include "services/client/connect.hpp"

namespace robustness {
namespace {

using game::LevelCloud;
namespace fs = std::filesystem;

// Builds names that carry their origin: two entries with tag 1 give "online_map1-0 (by T)" and
// "online_map1-1 (by T)", and zero entries give "{}". The tag has to be a single digit, because
// the test below reads just one character of it.
std::string CatalogueOf(int entries, int tag) {
    std::string text = "{";
    for (int i = 0; i < entries; ++i) {
        if (i) text += ",";
        text += "\"online_map" + std::to_string(tag) + "-" + std::to_string(i) +
                R"x( (by T)":{"a":1,"b":0,"c":1,"l":"v"})x";
    }
    return text + "}";
}

// LevelCloud keeps static state, so it is reset on both sides of each test. The engine is a member
// and therefore exists before SetUp and until after TearDown.
class Handover : public ::testing::Test {
  protected:
    void SetUp() override { LevelCloud::ResetForTests(); }
    void TearDown() override {
        LevelCloud::SetStore(nullptr);
        LevelCloud::ResetForTests();
    }
    engine::Engine engine;
};

TEST_F(Handover, ListsParsedOnWorkersAreAdoptedWholeOnTheMainThread) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // The worker's number is captured by value because the loop variable changes while the
        // threads run. The flag is shared by reference and is atomic for that reason.
        workers.emplace_back([w, &stop] {
            for (int i = 0; i < 200 && !stop; ++i)
                LevelCloud::UpdateLevelsNamesListFromJsonString(CatalogueOf(5 + w, w));
        });
    }
    for (int frame = 0; frame < 2000; ++frame) {
        LevelCloud::DrainDelayedExecutionQueue();
        const auto names = LevelCloud::Lists().onlineMapNames;
        std::set<char> tags;
        // The character after the prefix is the tag of the worker that built the list, so a list
        // from a single read yields one distinct tag.
        for (const auto& name : names) tags.insert(name.at(std::string("online_map").size()));
        // No tag at all is allowed too, as the lists may still be empty before the first read is
        // adopted.
        ASSERT_LE(tags.size(), 1u) << "the main thread sees a mix of two catalogue reads";
        if (!names.empty()) {
            // Worker w sends 5 + w names, so tag 2 must come with exactly 7; a list adopted only
            // in part fails here.
            ASSERT_EQ(names.size(), static_cast<size_t>(5 + (*tags.begin() - '0')));
        }
    }
    // The flag only shortens the wait, since each worker ends after 200 rounds anyway. Joining is
    // required: destroying a std::thread that is still joinable ends the program.
    stop = true;
    for (auto& worker : workers) worker.join();
}

TEST_F(Handover, FinishedPlaysCountedOnTheWorkerAllArrive) {
    const fs::path folder = fs::temp_directory_path() / ("bopvex-handover-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    services::MainThreadQueue queue;
    services::ConnectOptions options;
    options.data_folder = folder.string();
    options.seed_dir = BOPVEX_TEST_WORLD_DIR;
    services::Error error;
    auto client = services::Connect(options, queue, &error);
    auto life = services::MakeLifetime();
    bool loggedIn = false;
    client->LoginWithCustomId("handover", true,
                              {life, [&](const services::LoginResult&) { loggedIn = true; },
                               [](const services::Error& e) { ADD_FAILURE() << e.Report(); }});
    // Pumps the queue for up to 5000 waits of a millisecond, so a login that never answers fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 5000 && !loggedIn; ++i) {
        queue.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loggedIn);
    // Only a raw pointer is handed over and client remains the owner, so the pointer has to be
    // withdrawn before the client is destroyed.
    LevelCloud::SetStore(client.get());
    const std::string id = "online_mapFirst Hop (by Bopvex)";
    constexpr int kPlays = 40;
    // The 40 updates are issued without waiting for one another. Each carries 1 and the test
    // expects their sum, so an update that overwrote another would leave the total short.
    for (int i = 0; i < kPlays; ++i)
        LevelCloud::UpdateCommonLevelsInfoCollection(id, {{"c", game::CatalogueValue::Int(1)}});
    int64_t counted = 0;
    for (int frame = 0; frame < 6000 && counted < kPlays; ++frame) {
        queue.Pump();
        LevelCloud::DrainDelayedExecutionQueue();
        if (const game::CatalogueEntry* entry = LevelCloud::Lists().onlineMapsNamesWithParams.Find(id))
            if (const game::CatalogueValue* plays = entry->Find("c")) counted = plays->AsInt();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The comparison is exact, so a play counted twice fails as well as one that was lost.
    EXPECT_EQ(counted, kPlays) << "finished plays were lost between the worker and the main thread";
    LevelCloud::SetStore(nullptr);
    client.reset();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace robustness
