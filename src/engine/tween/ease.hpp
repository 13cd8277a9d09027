#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1 (back and elastic
// overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
