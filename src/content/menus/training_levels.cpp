#include "content/menus/training_levels.hpp"

#include <exception>
#include <fstream>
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
        "levels/training/03_mind_the_gap.json", "levels/training/04_air_jump.json",
        "levels/training/05_flip.json",         "levels/training/06_bounce.json",
        "levels/training/07_bunny_hop.json",    "levels/training/08_dash.json",
        "levels/training/09_propeller.json",    "levels/training/10_collect.json",
    };
    return files;
}

void FillTrainingList(game::TrainingList& list) {
    list.levelsName.clear();
    list.levelsData.clear();
    for (const std::string& file : TrainingLevelFiles()) {
        try {
            std::ifstream in(engine::paths::Asset(file), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (!in) throw std::runtime_error("cannot be read");
            game::Level level = game::level_document::Read(text.str());
            list.levelsName.push_back(level.MetaData.LevelName);
            list.levelsData.push_back(text.str());
        } catch (const std::exception& e) {
            engine::log::Error("training level {}: {}", file, e.what());
        }
    }
}

}  // namespace content
