#pragma once
// A shooter's ball: it flies straight at a steady speed, glances off hard blocks at an angle
// (snapping to the half-cell grid), breaks glass, goes through teleports, presses fail platforms
// down, and dies on a head-on hit, on spikers and on anything that is neither a block nor the
// robot. It ignores the shooter that fired it.
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace engine {
class AudioClip;
class Collider;
class CircleCollider;
}  // namespace engine

namespace game {

class ShootBall : public engine::Component {
  public:
    /// What the ball senses: its own layer among them.
    uint32_t _mask = 0;
    float _speed = 4.0f;
    bool _canDie = false;
    engine::Handle<engine::CircleCollider> _collider;
    engine::Handle<engine::Collider> _dad;
    engine::Vec2 _direction;
    bool _dead = false;
    engine::Template _particles;
    bool _isIgnoringTeleports = false;
    std::shared_ptr<engine::AudioClip> _hit, _teleport, collisionSound;

    void Initialization(int direction, bool canDie, engine::Collider* dad);
    /// Magnets bend its course.
    void AddForce(engine::Vec2 force) { _direction += force; }
    void Die();
    void OnStep() override;

  private:
    engine::Routine Co_IgnoreTeleport();
    /// Reacts to what it overlaps; false when the step ends here.
    bool Touch();
    /// Glances off or dies on what lies ahead; false when the step ends here.
    bool LookAhead();
    [[nodiscard]] bool Visible() const;
};

}  // namespace game
