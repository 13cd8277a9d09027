/*
 * Finds the shipped levels by scanning the map folders on disk, with no list kept elsewhere. A
 * map's folder and file stem give its id, its touch list and its document, so renaming a map moves
 * all three.
 */
#include "tools/levelplay/level_files.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/paths.hpp"
#include "game/foundation/level_document.hpp"

namespace levelplay {

std::vector<ShippedLevel> ShippedLevels() {
    namespace fs = std::filesystem;
    std::vector<ShippedLevel> levels;
    for (const char* folder : {"training", "world"}) {
        const fs::path dir = fs::path(BOPVEX_LEVEL_MAPS) / folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> maps;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".txt") maps.push_back(entry.path());
        }
        // A directory iterator gives entries in no set order; sorting keeps the levels the same
        // from run to run.
        std::sort(maps.begin(), maps.end());
        for (const fs::path& map : maps) {
            ShippedLevel level;
            const std::string name = map.stem().string();
            level.training = std::string(folder) == "training";
            level.id = std::string(folder) + "/" + name;
            level.mapPath = map.string();
            level.touchesPath = fs::path(map).replace_extension(".touches").string();
            // The map world/cave_run.txt gets world/levels/cave_run.json, while
            // training/01_first_jump.txt gets levels/training/01_first_jump.json.
            level.documentAsset = (level.training ? "levels/training/" : "world/levels/") + name + ".json";
            levels.push_back(level);
        }
    }
    return levels;
}

// The result points into the given vector, so it lasts only while that vector lives unchanged.
const ShippedLevel* FindShipped(const std::vector<ShippedLevel>& levels, const std::string& pathOrId) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const ShippedLevel& level : levels) {
        // With the error code, a plain id that names no file compares as false instead of
        // throwing.
        if (level.id == pathOrId || fs::equivalent(level.mapPath, pathOrId, ec)) return &level;
    }
    return nullptr;
}

game::Level LoadShipped(const ShippedLevel& level) {
    std::ifstream in(engine::paths::Asset(level.documentAsset), std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves this text empty, so rejecting it falls to Read.
    text << in.rdbuf();
    return game::level_document::Read(text.str());
}

std::string TestName(const ShippedLevel& level) {
    std::string name;
    for (char c : level.id) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else
            name += '_';
    }
    return name;
}

}  // namespace levelplay
