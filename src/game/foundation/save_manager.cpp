/*
 * Maps level names to JSON files in two folders, one for the player's own levels and one for
 * cached online levels, with level_document turning levels into text and back. Each path built
 * from a level name comes from FileIn, which may refuse the name; the callers turn a refusal into
 * an exception, an empty result or no action. Initialize creates both folders.
 */
#include "game/foundation/save_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/device/paths.hpp"
#include "engine/storage/files.hpp"
#include "game/foundation/level_document.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path Folder(const char* name) {
    return engine::paths::DataFolder() / name;
}

/// The level's file in its folder, or none when the name would reach outside it.
std::optional<fs::path> FileIn(const char* folder, const std::string& name) {
    // The explicit length of 3 puts the NUL character into the searched set; without it the view
    // would end before the NUL. A name of ".." passes and becomes the plain file name "...json".
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return std::nullopt;
    return Folder(folder) / (name + ".json");
}

void Save(const char* folder, const std::string& name, const Level& level) {
    auto path = FileIn(folder, name);
    if (!path) throw LevelFileError(fmt::format("level name \"{}\" holds a path separator", name));
    // The document is built in full before the file is touched, so an exception from Write leaves
    // an earlier save as it was.
    std::string document = level_document::Write(level);
    if (!engine::files::WriteAtomic(*path, document)) {
        throw LevelFileError(fmt::format("cannot write level \"{}\"", name));
    }
}

}  // namespace

void SaveManager::Initialize() {
    KeepAcrossScenes();
    engine::files::EnsureFolder(Folder(myLevelFilesFolder));
    engine::files::EnsureFolder(Folder(webLevelFilesFolder));
}

void SaveManager::SaveLevel(const Level& level) {
    Save(myLevelFilesFolder, level.MetaData.LevelName, level);
}

Level SaveManager::LoadLevel(const std::string& levelName) {
    auto path = FileIn(myLevelFilesFolder, levelName);
    // A refused name and a file that cannot be read both leave the text empty, and so end in the
    // same error.
    std::optional<std::string> text = path ? engine::files::Read(*path) : std::nullopt;
    if (!text) throw LevelFileError(fmt::format("level \"{}\" not found", levelName));
    return level_document::Read(*text);
}

void SaveManager::DeleteLevel(const std::string& levelName) {
    auto path = FileIn(myLevelFilesFolder, levelName);
    if (path && engine::files::Exists(*path)) engine::files::Remove(*path);
}

std::vector<std::string> SaveManager::GetLevelsInFolder() {
    struct Entry {
        fs::file_time_type time;
        std::string name;
    };
    std::vector<Entry> entries;
    fs::path folder = Folder(myLevelFilesFolder);
    for (const std::string& file : engine::files::List(folder, ".json")) {
        // Files are replaced whole, never edited in place, so a file's last write is its creation.
        std::error_code error;
        auto time = fs::last_write_time(folder / file, error);
        // A file whose time cannot be read, such as one deleted since the listing, is left out
        // instead of failing the whole call.
        if (error) continue;
        // The five characters cut off are ".json", so "Cave.json" gives "Cave", the name LoadLevel
        // expects.
        entries.push_back({time, file.substr(0, file.size() - 5)});
    }
    // The stable sort keeps files with equal times in the order in which List gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time > b.time; });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& e : entries) names.push_back(std::move(e.name));
    return names;
}

// The file is named by the argument, not by MetaData.LevelName as in SaveLevel.
void SaveManager::SaveOnlineLevel(const std::string& levelName, const Level& level) {
    Save(webLevelFilesFolder, levelName, level);
}

std::optional<Level> SaveManager::LoadOnlineLevel(const std::string& levelName) {
    auto path = FileIn(webLevelFilesFolder, levelName);
    if (!path) return std::nullopt;
    std::optional<std::string> text = engine::files::Read(*path);
    if (!text) return std::nullopt;
    return level_document::Read(*text);
}

// True means only that the file exists. Its content is not read, so LoadOnlineLevel can still
// throw.
bool SaveManager::IsOnlineLevelExistsInLocalStorage(const std::string& levelName) {
    auto path = FileIn(webLevelFilesFolder, levelName);
    return path && engine::files::Exists(*path);
}

}  // namespace game
