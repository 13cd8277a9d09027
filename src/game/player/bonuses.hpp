#pragma once
// The power-up colours: the HUD's icon kinds and the enemies' booster kinds.

namespace game {

enum class Bonuses {
    LightBlue = 0,  // extra jump
    Yellow = 1,     // dash
    Green = 2,      // bunny hop
    Purple = 3,     // rage
    Red = 4,        // invincibility
    Blue = 5,       // propeller
    White = 6,      // anti-gravity, the white gear
};

}  // namespace game
