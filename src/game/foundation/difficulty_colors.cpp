/*
 * Maps a win rate to a colour, a name and a difficulty class. Colour and name come from Band,
 * which falls back to a default entry, while the class has its own search that falls back to a
 * fixed value. Both read the same list, the live manager's or a standard one built on first use.
 */
#include "game/foundation/difficulty_colors.hpp"

namespace game {
namespace {

const std::vector<Difficulty>& Bands() {
    if (DifficultyColors* live = DifficultyColors::_instance.Get()) return live->difficulties;
    static const std::vector<Difficulty> standard = DifficultyColors::StandardBands();
    return standard;
}

// A rate of 50 fits two standard bands and takes Easy, the earlier one; 120 fits none and gets the
// default. The result refers into the manager or a static, so callers copy from it at once.
const Difficulty& Band(float rate) {
    for (const Difficulty& band : Bands()) {
        if (band.isIn(rate)) return band;
    }
    if (DifficultyColors* live = DifficultyColors::_instance.Get()) return live->difficultyDefault;
    static const Difficulty standard = DifficultyColors::StandardDefault();
    return standard;
}

}  // namespace

// Neighbouring bands share their border values, which leaves no gap between 0 and 100; reordering
// the list would move the border rates to the other band.
std::vector<Difficulty> DifficultyColors::StandardBands() {
    return {
        {50.0f, 100.0f, engine::Color::Hex(0x3d8bff), "Easy", LevelDifficultyFilter::easy},
        {20.0f, 50.0f, engine::Color::Hex(0xa3abc2), "Medium", LevelDifficultyFilter::medium},
        {5.0f, 20.0f, engine::Color::Hex(0xf6d531), "Hard", LevelDifficultyFilter::hard},
        {0.0f, 5.0f, engine::Color::Hex(0xff8a2a), "Expert", LevelDifficultyFilter::expert},
    };
}

Difficulty DifficultyColors::StandardDefault() {
    return {0.0f, 0.0f, engine::Color::Hex(0x9aa7cf), "Unknown", LevelDifficultyFilter::no};
}

engine::Color DifficultyColors::Evaulate(float rate) {
    return Band(rate).color;
}

engine::Color DifficultyColors::Evaulate(float rate, std::string& name) {
    const Difficulty& band = Band(rate);
    name = band.name;
    return band.color;
}

void DifficultyColors::EvaulateText(float rate, TextLabel& label) {
    const Difficulty& band = Band(rate);
    label.text = band.name;
    label.color = band.color;
}

int DifficultyColors::EvaulateDifficulty(float rate) {
    for (const Difficulty& band : Bands()) {
        if (band.isIn(rate)) return band.type;
    }
    // Does not consult difficultyDefault, so a default entry given another type would not change
    // this result.
    return LevelDifficultyFilter::no;
}

}  // namespace game
