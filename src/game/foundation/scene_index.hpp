#pragma once
// Build indexes of the game's scenes. The start-up scenes before them are loaded by name.
namespace game::scene_index {

inline constexpr int kMenu = 2;      // "Menu"
inline constexpr int kPlaymode = 3;  // "Playmode"
inline constexpr int kEditor = 4;
inline constexpr int kRegistration = 5;  // "Registration"

}  // namespace game::scene_index
