/*
 * Looks up a training level by name in the one kept list and parses its document only when asked.
 * IndexOf turns the name into a position in the names, and that position picks the document.
 */
#include "game/menus/training_list.hpp"

#include "game/foundation/level_document.hpp"

namespace game {

void TrainingList::Initialize() {
    // Only the copy registered as the instance outlives its scene.
    if (_instance.Get() == this) KeepAcrossScenes();
}

std::vector<std::string> TrainingList::getLevelList() {
    TrainingList* list = _instance.Get();
    return list ? list->levelsName : std::vector<std::string>{};
}

int TrainingList::IndexOf(const std::string& name) {
    TrainingList* list = _instance.Get();
    if (!list) return -1;
    // Stopping at the shorter vector makes a returned index valid in both; of duplicate names the
    // first wins.
    for (size_t i = 0; i < list->levelsName.size() && i < list->levelsData.size(); ++i) {
        if (list->levelsName[i] == name) return static_cast<int>(i);
    }
    return -1;
}

Level TrainingList::LoadLevel(const std::string& name, int& index) {
    index = IndexOf(name);
    if (index < 0) return {};
    return level_document::Read(_instance->levelsData[static_cast<size_t>(index)]);
}

bool TrainingList::TryLoadNextLevel(const std::string& name, Level& level, int& index) {
    index = IndexOf(name);
    level = {};
    if (index < 0) return false;
    const auto next = static_cast<size_t>(index) + 1;
    if (next >= _instance->levelsName.size() || next >= _instance->levelsData.size()) return false;
    level = level_document::Read(_instance->levelsData[next]);
    // Moved on only after the read, so a throwing document leaves the named level's own index.
    index = static_cast<int>(next);
    return true;
}

}  // namespace game
