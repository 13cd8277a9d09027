#pragma once
// The player's levels and the cache of cloud levels: one level document per file, in the folders
// "MyLevels" (named by level name) and "WebLevels" (named by online id) under the data folder.
// A name is a file name inside its folder only: one that holds "/" or "\" is never joined to the
// folder, so saving it fails, loading it fails as a missing file and the cache has no copy of it.
// Saves replace the whole file atomically.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/level.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class LevelFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveManager : public Singleton<SaveManager> {
  public:
    static constexpr const char* myLevelFilesFolder = "MyLevels";
    static constexpr const char* webLevelFilesFolder = "WebLevels";

    /// Throws LevelFileError when the name cannot be a file name or the file cannot be written.
    static void SaveLevel(const Level& level);
    /// Throws LevelFileError when there is no such level, LevelFormatError when it does not read.
    static Level LoadLevel(const std::string& levelName);
    /// Does nothing when there is no such level.
    static void DeleteLevel(const std::string& levelName);
    /// The player's level names, newest first.
    static std::vector<std::string> GetLevelsInFolder();

    static void SaveOnlineLevel(const std::string& levelName, const Level& level);
    /// The cached copy, or none. Throws LevelFormatError when the copy does not read.
    static std::optional<Level> LoadOnlineLevel(const std::string& levelName);
    static bool IsOnlineLevelExistsInLocalStorage(const std::string& levelName);

  protected:
    void Initialize() override;
};

}  // namespace game
