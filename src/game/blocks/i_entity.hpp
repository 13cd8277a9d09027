#pragma once
// Whatever a spring can push: the robot and every enemy.
#include "engine/scene/math.hpp"

namespace game {

class IEntity {
  public:
    virtual ~IEntity() = default;
    /// Pushes the entity with this force (world units, mass times velocity change).
    virtual void Spring(engine::Vec2 force) = 0;
};

}  // namespace game
