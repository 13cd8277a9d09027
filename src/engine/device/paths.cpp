/*
 * Resolves the data folder and looks assets up across an ordered list of folders. The data folder
 * is chosen lazily and kept in a global that SetDataFolder can replace. Each asset lookup rebuilds
 * the folder list and takes the first match, so a folder's place in the list is its priority.
 */
#include "engine/device/paths.hpp"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine::paths {
namespace {

std::filesystem::path g_dataFolder;
std::vector<std::filesystem::path> g_extraAssetFolders;

// A variable that is set but empty counts as unset, which avoids a path relative to the working
// directory.
std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bopvex";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "bopvex";
    }
    return std::filesystem::temp_directory_path() / "bopvex";
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, and AssetFolders then leaves out both folders
    // derived from it.
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::vector<std::filesystem::path> AssetFolders() {
    // An installed game (bin/bopvex beside share/bopvex/assets) reads its own copy first; a
    // build reads the tree it was built from.
    std::vector<std::filesystem::path> folders = g_extraAssetFolders;
    auto exe = ExecutableFolder();
    // The executable's folder is itself a child of the install prefix: /opt/bin leads to
    // /opt/share/bopvex/assets.
    if (!exe.empty()) folders.push_back(exe.parent_path() / "share" / "bopvex" / "assets");
    folders.emplace_back(BOPVEX_GENERATED_ASSET_DIR);
    folders.emplace_back(BOPVEX_ASSET_DIR);
    if (!exe.empty()) folders.push_back(exe / "assets");
    return folders;
}

}  // namespace

// The folder is created on each call, so one that was deleted or newly set comes back. A failure
// to create it is not reported here; the path is returned regardless.
const std::filesystem::path& DataFolder() {
    if (g_dataFolder.empty()) g_dataFolder = DefaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(g_dataFolder, ec);
    return g_dataFolder;
}

// An empty path brings the default back at the next DataFolder call.
void SetDataFolder(const std::filesystem::path& folder) {
    g_dataFolder = folder;
}

std::filesystem::path FindAsset(const std::string& relative) {
    for (const auto& folder : AssetFolders()) {
        auto candidate = folder / relative;
        // With an error code, a missing or unreadable candidate counts as no match instead of
        // throwing, and the search moves on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::filesystem::path FindAssetFolder(const std::string& relative) {
    for (const auto& folder : AssetFolders()) {
        auto candidate = folder / relative;
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return {};
}

std::filesystem::path Asset(const std::string& relative) {
    auto found = FindAsset(relative);
    if (found.empty()) throw std::runtime_error("missing asset: " + relative);
    return found;
}

void AddAssetFolder(const std::filesystem::path& folder) {
    // Inserting at the front means the folder added last is searched first.
    g_extraAssetFolders.insert(g_extraAssetFolders.begin(), folder);
}

}  // namespace engine::paths
