#pragma once
// The robot's object template: just under one cell (0.8 x 0.9, so that it fits a one-cell gap),
// its origin at its feet, mass 1, never turning, swept so that a dash passes through nothing.
#include "engine/scene/engine.hpp"
#include "game/player/player_parameters.hpp"

namespace content {

/// The robot's physics layer; the ground probes never see it.
inline constexpr int kPlayerLayerIndex = 9;

/// The robot with the given tuning (the shared asset when none is given).
engine::Template RobotTemplate(game::PlayerParameters* parameters = nullptr);

}  // namespace content
