#include "content/menus/training_levels.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"
#include "game/foundation/level_document.hpp"
#include "game/menus/training_list.hpp"

namespace content {

const std::vector<std::string>& TrainingLevelFiles() {
    static const std::vector<std::string> files = {
        "levels/training/01_first_jump.json",   "levels/training/02_slide_under.json",
        "levels/training/03_mind_the_gap.json", "levels/training/04_wall_jump.json",
        "levels/training/05_flip.json",         "levels/training/06_bounce.json",
        "levels/training/07_bunny_hop.json",    "levels/training/08_dash.json",
        "levels/training/09_propeller.json",    "levels/training/10_collect.json",
    };
    return files;
}

namespace {

// The document of a training level, or nothing when it is missing or does not read.
std::optional<std::string> ReadDocument(const std::string& file) {
    try {
        std::ifstream in(engine::paths::Asset(file), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) throw std::runtime_error("cannot be read");
        game::level_document::Read(text.str());
        return text.str();
    } catch (const std::exception& e) {
        engine::log::Error("training level {}: {}", file, e.what());
        return std::nullopt;
    }
}

}  // namespace

// The assets do not change while the game runs: the hints are read once an asset folder, not
// every time a play screen is built (reading and checking the ten documents took a tenth of a
// large level's build).
std::vector<std::string> TrainingHints() {
    static std::string readFrom;
    static std::vector<std::string> hints;
    const std::string folder = engine::paths::Asset(TrainingLevelFiles().front()).string();
    if (folder == readFrom) return hints;
    hints.clear();
    for (const std::string& file : TrainingLevelFiles()) {
        if (!ReadDocument(file)) continue;
        std::string hint;
        const std::string hintFile = std::filesystem::path(file).replace_extension(".hint").string();
        if (const auto path = engine::paths::FindAsset(hintFile); !path.empty()) {
            std::ifstream in(path, std::ios::binary);
            std::getline(in, hint);
        }
        hints.push_back(hint);
    }
    readFrom = folder;
    return hints;
}

void FillTrainingList(game::TrainingList& list) {
    list.levelsName.clear();
    list.levelsData.clear();
    for (const std::string& file : TrainingLevelFiles()) {
        const std::optional<std::string> document = ReadDocument(file);
        if (!document) continue;
        list.levelsName.push_back(game::level_document::Read(*document).MetaData.LevelName);
        list.levelsData.push_back(*document);
    }
}

}  // namespace content
