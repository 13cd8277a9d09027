#pragma once
// The objects play mode places besides the blocks: the boundary laser and the finish.
#include "engine/scene/engine.hpp"

namespace content {

/// A boundary laser one unit long along its local y axis, tagged "Laser" on layer "Ground": it
/// kills the robot even when invincible. Play mode stretches it around the level.
void AssembleBoundLaser(engine::Object& object);
/// The finish: closed, open and touched sprites, rings while open, and the trigger the robot
/// touches.
void AssembleFinish(engine::Object& object);

}  // namespace content
