/*
 * Holds a body's settings in plain fields and mirrors them into a Box2D body while one exists.
 * Enabling asks Physics to create that body, and disabling or destruction asks it to take the body
 * away. Most setters store a value and push the whole set again through Apply. Velocity and pose
 * are read from the live body first, then from the kept fields or the transform.
 */
#include "engine/physics/rigidbody.hpp"

#include <box2d/box2d.h>

#include "engine/physics/physics.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
namespace {
b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
b2BodyType B2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // After OnDisable body_ is null, so the body is not removed twice.
    if (Physics* physics = Physics::Current(); physics && body_) physics->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (Physics* physics = Physics::Current()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (Physics* physics = Physics::Current(); physics && body_) physics->Remove(*this);
}

// Without a body the fields simply wait: Physics::Add calls this once it has made one. With
// reshape, the fixtures are built again as well.
void Rigidbody::Apply(bool reshape) {
    auto* body = static_cast<b2Body*>(body_);
    if (!body) return;
    if (body->GetType() != B2(type_)) body->SetType(B2(type_));
    body->SetGravityScale(gravityScale_);
    body->SetLinearDamping(linearDamping_);
    body->SetAngularDamping(angularDamping_);
    body->SetBullet(continuous_);
    // Only the rotation bit is passed on here: kFreezeAll is 7, and 7 & 4 is not zero, so rotation
    // is fixed.
    body->SetFixedRotation((constraints_ & kFreezeRotation) != 0);
    // Goes last because SetType and SetFixedRotation make Box2D recompute the mass, and Refresh
    // ends by applying the set mass.
    if (Physics* physics = Physics::Current()) physics->Refresh(*this, reshape);
}

void Rigidbody::SetType(BodyType type) {
    type_ = type;
    Apply(true);
}
void Rigidbody::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    Apply();
}
void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Apply();
}
void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Apply();
}
void Rigidbody::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    Apply();
}
void Rigidbody::SetAngularDamping(float damping) {
    angularDamping_ = damping;
    Apply();
}
void Rigidbody::SetConstraints(uint8_t constraints) {
    constraints_ = constraints;
    Apply();
}
void Rigidbody::SetContinuous(bool continuous) {
    continuous_ = continuous;
    Apply();
}
void Rigidbody::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    // Fixtures are rebuilt so that colliders without a material of their own pick up the new one.
    Apply(true);
}

Vec2 Rigidbody::Velocity() const {
    if (auto* body = static_cast<b2Body*>(body_))
        return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    // The kept value can lag behind a live body; Physics::Remove brings it up to date.
    return velocity_;
}
void Rigidbody::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (auto* body = static_cast<b2Body*>(body_)) body->SetLinearVelocity(B2(velocity));
}
float Rigidbody::AngularVelocity() const {
    if (auto* body = static_cast<b2Body*>(body_)) return body->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}
void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D works in radians: 180 degrees per second is passed as about 3.14.
    if (auto* body = static_cast<b2Body*>(body_)) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
Vec2 Rigidbody::Position() const {
    if (auto* body = static_cast<b2Body*>(body_)) return {body->GetPosition().x, body->GetPosition().y};
    return GetTransform().Position();
}
float Rigidbody::Rotation() const {
    // Converting from radians can land just off a right angle, hence the snap.
    if (auto* body = static_cast<b2Body*>(body_)) return SnapRightAngle(body->GetAngle() * kRadToDeg);
    return GetTransform().Angle();
}

void Rigidbody::AddForce(Vec2 force) {
    // The true wakes a sleeping body. Without a body the force is dropped, not kept for later.
    if (auto* body = static_cast<b2Body*>(body_)) body->ApplyForceToCenter(B2(force), true);
}
void Rigidbody::AddImpulse(Vec2 impulse) {
    if (auto* body = static_cast<b2Body*>(body_)) body->ApplyLinearImpulseToCenter(B2(impulse), true);
}
void Rigidbody::AddTorque(float torque) {
    if (auto* body = static_cast<b2Body*>(body_)) body->ApplyTorque(torque, true);
}
void Rigidbody::AddAngularImpulse(float impulse) {
    if (auto* body = static_cast<b2Body*>(body_)) body->ApplyAngularImpulse(impulse, true);
}
// Only records the target, and a later call replaces it. Position() does not change at this point.
void Rigidbody::MovePosition(Vec2 position) {
    movePosition_ = position;
}
void Rigidbody::MoveRotation(float degrees) {
    moveRotation_ = degrees;
}

}  // namespace engine
