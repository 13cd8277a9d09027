#pragma once
// Coloured spark bursts on buttons and panels. Every spark is a fresh copy of the pool's
// template that removes itself after two seconds. It is placed beside the object it decorates,
// drawn just behind it, or inside it when that object has no parent.
#include "engine/graphics/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/pool_controller.hpp"

namespace game {

class SparkPool : public PoolController<engine::ParticleSystem> {
  public:
    static constexpr float kLifeSeconds = 2.0f;
    /// The pool shown last.
    static inline engine::Handle<SparkPool> instance;

    /// A spark of the colour beside reference, moved to (x, y).
    static engine::Object* GetSpark(engine::Color color, engine::Object& reference, float x, float y);
    /// A spark of the colour at the reference's place.
    static engine::Object* GetSpark(engine::Color color, engine::Object& reference);

    void OnEnable() override;
    void Start() override {}
    /// Puts an interface spark over the target's rectangle (nothing for world sparks).
    static void PlaceOver(engine::Object& spark, const engine::Object& target);

  private:
    engine::Object* Make(engine::Color color, engine::Object& reference);
};

/// Throws a spark of its colour at a button on each press. The spark goes beside the button's
/// parent, or beside the scroll view the button lies in, or inside the button with useParent; it
/// shows over the button's place in each case.
class SparkButton : public engine::Component {
  public:
    engine::Color col{0, 1, 0, 1};
    bool useParent = false;
    void SetColor(engine::Color color) { col = color; }
    void OnPointerDown(const engine::PointerEvent& event) override;
};

/// Throws a spark of its colour at itself on each press.
class Sparks : public engine::Component {
  public:
    engine::Color col{0, 1, 0, 1};
    /// A button shares the object.
    bool haveButton = false;
    void Start() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace game
