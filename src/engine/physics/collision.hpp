#pragma once
// What a solid contact tells each side. Valid during the call only: keep a Handle to anything you
// want to hold on to.
#include <vector>

#include "engine/scene/math.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Object;

struct ContactPoint {
    Vec2 point;
    /// Points from the other collider towards this one (up, for a body standing on a floor).
    Vec2 normal;
    float separation = 0.0f;
};

struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other's body, or nullptr when static
    Collider* otherCollider = nullptr;  // this side's collider
    /// Points from the other collider towards this one; the mean of the contact normals.
    Vec2 normal;
    std::vector<ContactPoint> contacts;
    /// This side's velocity minus the other's, as they met in the step (before the solver).
    Vec2 relativeVelocity;

    [[nodiscard]] Object& GetObject() const;  // the other's object
};

}  // namespace engine
