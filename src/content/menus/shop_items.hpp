#pragma once
// The wardrobe: the shop's skins and hats, in shop order, with their own prices. The menu's
// preview and the robot in play both dress from it.
#include <array>

namespace game {
class Ladder;
class RobotSkin;
}  // namespace game

namespace content::menus {

inline constexpr std::array kSkins = {"classic", "mint", "night", "berry", "gold", "lava", "frost", "grape"};
inline constexpr std::array kHats = {"none",   "cap",    "beanie", "party",  "top",    "chef",  "cowboy",
                                     "sprout", "bowler", "viking", "wizard", "pirate", "crown", "halo"};
// Template prices; the remote table may change them. Item 0 of each kind is free.
inline constexpr std::array<int, kSkins.size()> kSkinPrices = {0, 120, 150, 150, 200, 250, 250, 400};
inline constexpr std::array<int, kHats.size()> kHatPrices = {0,   60,  80,  80,  100, 120, 150,
                                                             150, 180, 220, 250, 300, 400, 500};

/// Gives a robot's dresser every skin and hat (skin 0 is the robot's own look, hat 0 none).
void FillWardrobe(game::RobotSkin& skin);
/// Gives a ladder the same catalogue, to show each player's look on their row.
void FillLadderLooks(game::Ladder& ladder);

}  // namespace content::menus
