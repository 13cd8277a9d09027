#pragma once
// A spiker's spike: launched along its own up axis, it flies point first and breaks on whatever
// it hits except the robot (whose own rules decide), buttons and spikers. A dash breaks it unless
// it came from a spiker that cannot die.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Spike : public engine::Component {
  public:
    /// The launch impulse.
    float _speed = 6.0f;
    engine::Handle<engine::Rigidbody> _rb;
    bool _canDie = true;
    engine::Handle<engine::Collider> _dad, parentTrigger;

    void OnCreate() override;
    void Initialization(engine::Collider* dad, engine::Collider* trigger, bool canDie);
    void Die(bool isDashReason);
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
