#pragma once
// The robot's dust and aim: the templates and the components the robot's template carries.
#include "engine/scene/engine.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/presentation/trajectory_drawer.hpp"

namespace content {

/// A puff of dust thrown along its own +x axis; it removes itself.
engine::Template DustTemplate();
/// One dot of the aim arc.
engine::Template AimDotTemplate();
/// The aim: a row of dots and a line along the impulse, hidden while not drawn.
engine::Template AimTemplate();
/// The dust thrower, on the robot itself.
game::PlayerParticles& AddDust(engine::Object& robot);
/// The aim on a child of the robot; the controller initialises it.
game::TrajectoryDrawer& AddAim(engine::Object& robot);

}  // namespace content
