#pragma once
// The ladders: the backend's leaderboards of the player statistics, in pages of 100 rows with the
// player's own row apart. Each ladder's type picks the rank icon and the colour rule of its rows.
#include <string>

#include "engine/scene/math.hpp"
#include "game/accounts/exp_tables.hpp"

namespace game {

enum class LadderType { exp = 0, xLives = 1, hard = 2, expert = 3, constructed = 4, rich = 5 };

struct LadderColors {
    engine::Color top3{1, 1, 1, 1}, top10{1, 1, 1, 1}, topOther{1, 1, 1, 1};
    // The experience ladder's finer steps.
    engine::Color top1{1, 1, 1, 1}, top100{1, 1, 1, 1}, top300{1, 1, 1, 1}, top1000{1, 1, 1, 1};
};

/// The colour of the row at a 0-based position.
engine::Color LadderRowColor(LadderType type, int position, const LadderColors& colors);

struct LadderIcon {
    bool shown = false;
    int level = 0;  // in the table the icon comes from
    Picture picture;
    float scale = 1.0f;
};
LadderIcon LadderRankIcon(LadderType type, int value);

/// The robot look a row shows, from the avatar text the shop stores: the skin number, "|", the hat
/// number. An empty text, or a part that is not a whole number, counts 0.
struct AvatarLook {
    int skin = 0, hat = 0;
};
AvatarLook ParseAvatarLook(const std::string& avatar);

}  // namespace game
