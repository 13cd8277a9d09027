#pragma once
// The colour of a like rate: a gradient over 0..1 read at percent / 100. Outside its keys the
// gradient holds its end colours. Without a manager in the scene the standard gradient (red at
// 0, gold at 0.5, cyan at 1) applies.
#include <vector>

#include "engine/scene/math.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

struct ColorGradient {
    struct Key {
        float time = 0.0f;
        engine::Color color;
    };
    /// In increasing time.
    std::vector<Key> keys;

    [[nodiscard]] engine::Color Evaluate(float time) const;
};

class LikeRatioGradient : public Singleton<LikeRatioGradient> {
  public:
    ColorGradient gradient = Standard();

    static engine::Color GetColor(float percent);
    static ColorGradient Standard();

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
