#pragma once
// What a magnet pulls: the body of the robot touched by a collider in its range, if any.
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

/// The body a magnet pulls through this collider, or nullptr.
engine::Rigidbody* PulledBody(engine::Collider& collider);
/// The unit vector from `from` to `to`, and their distance; no direction when they coincide.
engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float& distance);

}  // namespace game
