#pragma once
// The robot's landing and sliding dust: copies of one particle template, thrown out against the
// robot's motion. A landing throws one puff; a slide keeps throwing them, one per template cycle,
// at the place and angle last given. The copies are never reused; each removes itself.
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"

namespace game {

/// Euler angles in degrees. Only x turns the dust in the plane; y and z say it faces the screen.
struct DustRotation {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const DustRotation&) const = default;
    [[nodiscard]] constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
};

class PlayerParticles : public engine::Component {
  public:
    /// The dust template: a particle system that emits along its own +x axis.
    engine::Template particles;
    DustRotation co_rot;
    engine::Vec2 co_pos;

    /// One puff at p for a motion along d; nothing for a zero direction.
    void PlayOnce(engine::Vec2 p, engine::Vec2 d);
    /// Puffs until Stop; a call while puffing only moves them.
    void PlayLooped(engine::Vec2 p, engine::Vec2 d);
    void UpdateTransform(engine::Vec2 p, DustRotation r);
    void Stop();
    [[nodiscard]] bool Looping() const { return routine_ != 0; }
    /// One of seven rotations; all zero means no dust.
    [[nodiscard]] static DustRotation GetRotation(engine::Vec2 d);
    engine::Object* SpawnP(engine::Vec2 p, DustRotation r);

  private:
    engine::Routine Repeat(float period);
    engine::RoutineId routine_ = 0;
};

}  // namespace game
