#pragma once
// Pools of touch rings, one per colour. The colour tells what a touch did: blue a plain jump,
// green a bunny hop, purple a rage jump, red an invincible one, black a touch that did nothing,
// yellow a swipe; star rings mark the finish.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "game/foundation/effects/touch_effect.hpp"
#include "game/foundation/pool_controller.hpp"

namespace game {

class ClickEffectPool : public engine::Component {
  public:
    enum class effectType {
        black = 0,
        blue = 1,
        green = 2,
        purple = 3,
        red = 4,
        yellow = 5,
        star = 6,
        white = 7
    };

    /// The last pool made.
    static inline engine::Handle<ClickEffectPool> instance;
    /// One pool per effectType, in its order.
    std::vector<PoolControllerMini<TouchEffect>> pools;

    /// Places a free ring of the type at (x, y, z) and starts it; null without a pool of that type.
    static TouchEffect* SetEffect(float x, float y, float z, effectType type);

    void OnCreate() override;
    void Start() override;
};

}  // namespace game
