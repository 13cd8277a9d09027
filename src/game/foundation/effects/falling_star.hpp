#pragma once
// Stars that fall through a panel down to the height Y, leaving plumes behind them, the spawner
// that drops them over its rectangle, and drifters that move steadily along a direction.
#include <array>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class FallingStar : public engine::Component {
  public:
    /// The height where stars end; the spawner sets it below its panel.
    [[nodiscard]] static float Y() { return y_; }
    static void SetY(float y) { y_ = y; }

    /// Plumes a second.
    float _frequency = 10;
    /// A TouchEffect that animates once and removes itself.
    engine::Template _plume;
    engine::Vec2 _speed{300, 600};
    engine::Vec2 _size{0.5f, 1.0f};

    void Start() override;

  private:
    engine::Routine Plumes();
    engine::TweenHandle tween_;
    static inline float y_ = 0;
};

/// While shown, drops a star from above its rectangle every _delay seconds, at a random x across
/// it; the stars end below the rectangle. The rectangle is `size`, centred on the spawner.
class StarsSpawner : public engine::Component {
  public:
    float _delay = 0.5f;
    engine::Template _star;
    engine::Vec2 size{10, 10};
    /// How far above the top stars start and below the bottom they end.
    float _margin = 512;
    /// Bottom left, top left, top right, bottom right, taken when created.
    std::array<engine::Vec2, 4> _corners{};

    void OnCreate() override;
    void OnEnable() override;

  private:
    engine::Routine Spawn();
};

class FailingStar : public engine::Component {
  public:
    engine::Vec2 dir{0, -1};
    void OnFrame() override;
};

}  // namespace game
