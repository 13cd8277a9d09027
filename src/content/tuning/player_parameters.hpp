#pragma once
// The robot's tuning asset: one shared set of values for the robot and the enemies.
#include "game/player/player_parameters.hpp"

namespace content {

/// The values the game ships with.
game::PlayerParameters MakePlayerParameters();
/// The one shared asset, made from MakePlayerParameters on first use. The robot changes its ground
/// layers while invincible.
game::PlayerParameters& PlayerParametersAsset();

}  // namespace content
