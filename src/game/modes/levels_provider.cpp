/*
 * Turns a difficulty name into one of four level lists and draws a random entry from it, either
 * from the whole list or from a copy stripped of excluded ids. An empty string means there was
 * nothing to draw.
 */
#include "game/modes/levels_provider.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

const AbstractLevelsProvider::List& AbstractLevelsProvider::Pick(const std::string& difficulty,
                                                                 const List& easy, const List& medium,
                                                                 const List& hard, const List& expert) {
    if (difficulty == "easy") return easy;
    if (difficulty == "medium") return medium;
    if (difficulty == "hard") return hard;
    if (difficulty == "expert") return expert;
    throw std::invalid_argument("Difficulty is not recognized.");
}

std::string AbstractLevelsProvider::GetRandomLevelByDifficulty(const std::string& difficulty) {
    const List& source = GetLevelsSourceByDifficulty(difficulty);
    if (source.empty()) return {};
    return source[static_cast<size_t>(random_.Range(0, static_cast<int>(source.size())))];
}

std::string AbstractLevelsProvider::GetRandomLevelByDifficultyExcludeCompleted(
    const std::string& difficulty, const std::vector<std::string>* exclude) {
    // Each name enters once, so a repeated one gets no extra weight: a, a, b leaves two slots
    // here, while GetRandomLevelByDifficulty draws among three. A null exclude leaves nothing out.
    List left;
    for (const std::string& name : GetLevelsSourceByDifficulty(difficulty)) {
        const bool excluded = exclude && std::find(exclude->begin(), exclude->end(), name) != exclude->end();
        if (!excluded && std::find(left.begin(), left.end(), name) == left.end()) left.push_back(name);
    }
    if (left.empty()) return {};
    return left[static_cast<size_t>(random_.Range(0, static_cast<int>(left.size())))];
}

}  // namespace game
