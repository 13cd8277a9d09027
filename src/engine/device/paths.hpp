#pragma once
// Where the app keeps its data and finds its assets.
#include <filesystem>
#include <string>

namespace engine::paths {

/// The per-application data folder: $XDG_DATA_HOME/bopvex, else ~/.local/share/bopvex. Created
/// on first use. The test harness points it at a temporary folder.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

/// The full path of an asset given relative to the assets folder ("sprites/robot/head.svg").
/// Looks in the generated assets of the build, then the source assets, then next to the
/// executable. Throws std::runtime_error naming the asset when it is nowhere.
std::filesystem::path Asset(const std::string& relative);
/// The same, but empty when the asset does not exist.
std::filesystem::path FindAsset(const std::string& relative);
/// The full path of a folder of assets ("world"), or empty when there is none.
std::filesystem::path FindAssetFolder(const std::string& relative);
/// Adds a folder to search first (the harness and tools use it).
void AddAssetFolder(const std::filesystem::path& folder);

}  // namespace engine::paths
