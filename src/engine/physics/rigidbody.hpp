#pragma once
// A body that moves its object (and the colliders on it and its children) by physics.
// Dynamic bodies feel gravity, forces and contacts; kinematic ones move only as told, and push
// dynamic ones aside; static ones stay. Mass is set, never derived from the shapes' area.
// Velocities are in units per second, angles in degrees.
//
// Moving the object's transform teleports a dynamic body. A kinematic body that is moved (by
// MovePosition/MoveRotation or by its transform) travels to the new pose during the next step and
// collides on its way.
#include <cstdint>
#include <optional>

#include "engine/physics/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Physics;

enum class BodyType { Dynamic, Kinematic, Static };

enum Constraint : uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezeAll = 7,
};

class Rigidbody : public Component {
  public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~Rigidbody() override;

    [[nodiscard]] BodyType Type() const { return type_; }
    void SetType(BodyType type);
    /// A body that is not simulated takes no part in the world: no motion, no contacts.
    [[nodiscard]] bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    [[nodiscard]] float Mass() const { return mass_; }
    void SetMass(float mass);
    [[nodiscard]] float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    [[nodiscard]] float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    [[nodiscard]] float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    [[nodiscard]] uint8_t Constraints() const { return constraints_; }
    void SetConstraints(uint8_t constraints);
    /// Swept collision against everything, so that nothing fast passes through thin blocks.
    [[nodiscard]] bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);
    /// A kinematic body that also reports contacts with static and kinematic colliders.
    [[nodiscard]] bool FullKinematicContacts() const { return fullKinematicContacts_; }
    void SetFullKinematicContacts(bool full) { fullKinematicContacts_ = full; }
    /// The material of its colliders that have none of their own.
    [[nodiscard]] PhysicsMaterial Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;

    /// A force for the next step (mass * acceleration); forces add up and are then cleared.
    void AddForce(Vec2 force);
    /// A change of momentum, at once.
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);
    void AddAngularImpulse(float impulse);
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics;
    void Apply(bool reshape = false);

    BodyType type_;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    uint8_t constraints_ = kFreezeNone;
    bool continuous_ = false;
    bool fullKinematicContacts_ = false;
    PhysicsMaterial material_{};
    Vec2 velocity_{};  // kept while the body is out of the world
    float angularVelocity_ = 0.0f;
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;

    // Kept by Physics.
    void* body_ = nullptr;
    uint64_t seq_ = 0;
    uint64_t stamp_ = 0;
    Vec2 sweepFrom_{};
    float sweepFromAngle_ = 0.0f;  // radians
    Vec2 scale_{1, 1};
    Vec2 stepStartVelocity_{};
    float stepStartAngular_ = 0.0f;
};

}  // namespace engine
