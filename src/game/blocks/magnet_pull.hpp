#pragma once
// What a magnet acts on through one collider in its range: the body it pulls (the robot's, an
// enemy's through its solid collider, a spike's), a shot ball it steers, or a moving block it
// holds still.
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class ShootBall;
class MovingBlockBehaviour;

struct MagnetTarget {
    engine::Rigidbody* body = nullptr;
    ShootBall* ball = nullptr;
    MovingBlockBehaviour* mover = nullptr;
};

/// Whether any magnet of the level has been switched on: until then no moving block can have
/// been paused by one, and switched-off magnets have nothing to do.
inline bool magnetsUsed = false;

/// What a switched-on magnet acts on through this collider. An enemy is told that it is pulled.
MagnetTarget PullTarget(engine::Collider& collider);
/// The moving block of this collider, or nullptr.
MovingBlockBehaviour* MovingBlockOf(engine::Collider& collider);
/// The unit vector from `from` to `to`, and their distance; no direction when they coincide.
engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float& distance);
/// Releases the moving blocks a switched-off magnet finds in its range.
void ResumeMovers(const std::vector<engine::Collider*>& inRange);

}  // namespace game
