#pragma once
// What the profile screen shows, worked out from the player-data cache: the player panel (level
// and experience, wins, losses and win rate, first wins by difficulty, records), the creator panel
// (rank from the likes of uploaded levels, uploads by difficulty), and the two icon bars.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/math.hpp"
#include "game/accounts/player_data.hpp"
#include "game/foundation/level.hpp"

namespace game {

struct PlayerPanel {
    int level = 1, rest = 0, need = 0;
    std::string playerLevel;  // "level 2 \nexp=10/15625"
    int totalLevels = 0;
    std::array<int, 4> byDifficulty{};
    int wins = 0;
    std::string winrate;  // "75.0%", or "??%" without games
    float rate = 0.5f;    // a fraction, for the band colour
    float barFill = 0.0f;
};
PlayerPanel MakePlayerPanel(const PlayerData& data, const std::string& winrateFormat);

struct CreatorPanel {
    int level = 1, rest = 0, need = 0;
    std::string creatorLevel;  // "Level 2\nexp=0/150"
    int likes = 0, dislikes = 0, uploads = 0;
    std::array<int, 4> byDifficulty{};  // easy .. expert; a level in no band is not counted
    float barFill = 0.0f;
};
CreatorPanel MakeCreatorPanel(const std::vector<Results>& uploads, const Rating& rating);

/// Digit groups of the coin balance; a balance of 0 shows nothing.
std::string MoneyText(int money);

/// Opacity of each icon of the experience bar.
std::vector<float> ExpBarAlphas(int count, float fill, float minAlpha = 0.2f, float maxAlpha = 0.6f);

/// The creator's staircase of icons, row by row: `size` cells a row, icons first, blanks after.
enum class GridCell { Full, Empty, Blank };
std::vector<GridCell> HalfRectCells(int size, float progress);

}  // namespace game
