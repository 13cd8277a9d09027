#pragma once
// The one difficulty class of the game: band classes, level difficulty, the difficulty lists and
// the rewards all use these values.
namespace game {

struct OnlineLevelScreen {
    enum LevelDifficultyFilter : int {
        no = 0,
        easy = 1,
        medium = 2,
        hard = 3,
        expert = 4,
    };
};

using LevelDifficultyFilter = OnlineLevelScreen::LevelDifficultyFilter;

}  // namespace game
