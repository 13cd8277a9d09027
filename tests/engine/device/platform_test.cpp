/*
 * Exercises the device services through their replaceable parts: a recording URL opener, a
 * temporary data folder and a forced network answer. These settings outlive a single call, so the
 * tests put back or reset the opener, folder and network answer before they end.
 */
#include "engine/device/platform.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/files.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Platform, OpensOnlyWebLinksAndPassesThemWhole) {
    log::SetQuiet(true);
    std::vector<std::string> opened;
    platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The third string starts like a web link but contains a space, so the expectation below works
    // out to false for it and true for the other two.
    for (const char* good :
         {"https://bopvex.example/levels?id=12&x=1", "HTTP://example.org", "http://a.b/x;rm -rf"}) {
        bool ok = platform::OpenUrl(good);
        EXPECT_EQ(ok, std::string(good).find(' ') == std::string::npos) << good;
    }
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///x", "ftp://a.b",
                            "-https://a.b", "https://a.b/\nx", "https://a b", "mailto:x@y.z", ""}) {
        EXPECT_FALSE(platform::OpenUrl(bad)) << bad;
    }
    // Refused links must not reach the opener at all, so just the two accepted ones are recorded,
    // unchanged and in order.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://bopvex.example/levels?id=12&x=1", "HTTP://example.org"}));
    // The opener captures a local vector by reference, so it must be gone before this test
    // returns.
    platform::SetUrlOpener(nullptr);
}

TEST(Platform, DeviceIdIsMadeOnceAndKept) {
    // A copy, not a reference: SetDataFolder changes what DataFolder refers to.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const fs::path previous = paths::DataFolder();
    const fs::path folder = fs::temp_directory_path() / ("bopvex-device-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same number could already hold an id.
    fs::remove_all(folder);
    paths::SetDataFolder(folder);
    std::string id = platform::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(platform::DeviceId(), id);
    EXPECT_EQ(files::Read(folder / "device_id"), id + "\n");

    const fs::path other = folder / "other";
    paths::SetDataFolder(other);  // another data folder, another device
    // Written before the first DeviceId call for this folder, so the call meets a malformed file
    // and has to come up with a new 32-character id.
    files::WriteAtomic(other / "device_id", "not an id");
    std::string fresh = platform::DeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    // Restored before the removal, so the data folder in use is not the one being deleted.
    paths::SetDataFolder(previous);
    fs::remove_all(folder);
}

TEST(Platform, SmallServices) {
    EXPECT_FALSE(platform::DeviceModel().empty());
    (void)platform::NetworkReachable();  // whatever this machine has, it answers
    platform::SetNetworkOverride(false);
    EXPECT_FALSE(platform::NetworkReachable());
    platform::SetNetworkOverride(true);
    EXPECT_TRUE(platform::NetworkReachable());
    platform::SetNetworkOverride(std::nullopt);

    platform::SetScreen({720, 1280, {0, 40, 720, 1200}, 320.0f});
    EXPECT_EQ(platform::GetScreen().safeArea.y, 40.0f);
    platform::SetScreen({});

    // A request above the upper limit is lowered to it: 1000 becomes 240.
    platform::SetTargetFrameRate(1000);
    EXPECT_EQ(platform::TargetFrameRate(), 240);
    platform::SetTargetFrameRate(60);

    Engine engine;
    platform::Quit(engine);
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
