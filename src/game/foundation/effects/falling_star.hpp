#pragma once
// Stars that fall through a panel down to the height Y, leaving plumes behind them, and drifters
// that move steadily along a direction.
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

class FailingStar : public engine::Component {
  public:
    engine::Vec2 dir{0, -1};
    void OnFrame() override;
};

}  // namespace game
