#pragma once
// The play scene's own objects: the background, the camera and play mode with its catalogue and
// templates. The robot's template comes from the robot's content.
#include "engine/scene/engine.hpp"

namespace content {

/// Cells of height the camera shows.
inline constexpr float kViewCells = 35.0f;

void BuildPlayScene(engine::Engine& world, const engine::Template& robot);

}  // namespace content
