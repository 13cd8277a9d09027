#pragma once
// Files under the data folder. Writes go to a temporary file that is synced and then renamed,
// so a crash leaves the old file or the new one, never a part.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

/// Writes the whole file atomically. Returns false (and logs why) when it cannot.
bool WriteAtomic(const std::filesystem::path& path, const std::string& contents);
std::optional<std::string> Read(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
bool Remove(const std::filesystem::path& path);
/// The names (without folder) of the regular files in a folder with this extension (".json"),
/// sorted by name. An absent folder lists nothing.
std::vector<std::string> List(const std::filesystem::path& folder, const std::string& extension);
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace engine::files
