#pragma once
// The built-in training levels: level documents in assets/levels/training, in play order.
#include <string>
#include <vector>

namespace game {
class TrainingList;
}

namespace content {

/// The training level files, in play order, relative to the assets.
const std::vector<std::string>& TrainingLevelFiles();
/// Fills the list with each file's level name and document. A file that is missing or does not
/// read is logged and left out.
void FillTrainingList(game::TrainingList& list);
/// The one-line hint of each level the list holds, in the same order (empty when a level has
/// none): the text beside its document, written there from the level's map.
std::vector<std::string> TrainingHints();

}  // namespace content
