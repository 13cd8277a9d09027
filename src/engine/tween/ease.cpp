/*
 * Turns linear progress into eased progress. Evaluate settles both ends first, then picks a curve;
 * most families are written once as an "out" curve, from which In and InOut derive the other two.
 * Linear and InOutBack are computed directly.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/scene/math.hpp"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same curvature: the first rises to 1 at t = 1/2.75, and the others dip
// to 0.75, 0.9375 and 0.984375 before returning to 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    // The comma operator shifts t to the middle of its arc before the square is taken. For t = 0.5
    // the shifted value is about -0.045, giving about 0.766.
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula alone would end near 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// The "in" curve is the "out" curve turned around; "in-out" runs one into the other.
template <class Out>
float In(Out out, float t) {
    // InQuad at 0.25 is 1 - outQuad(0.75) = 0.0625.
    return 1.0f - out(1.0f - t);
}
template <class Out>
float InOut(Out out, float t) {
    // Each half is squeezed to half size: InOutQuad at 0.75 is 0.5 + 0.5 * outQuad(0.5) = 0.875.
    return t < 0.5f ? 0.5f * In(out, 2.0f * t) : 0.5f + 0.5f * out(2.0f * t - 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    auto outQuad = [](float x) { return 1.0f - (1.0f - x) * (1.0f - x); };
    auto outCubic = [](float x) { return 1.0f - (1.0f - x) * (1.0f - x) * (1.0f - x); };
    auto outSine = [](float x) { return std::sin(x * kPi * 0.5f); };
    // Peaks at about 1.1 near t = 0.58, then settles back to 1.
    auto outBack = [](float x) {
        float u = x - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(outQuad, t);
        case Ease::OutQuad:
            return outQuad(t);
        case Ease::InOutQuad:
            return InOut(outQuad, t);
        case Ease::InCubic:
            return In(outCubic, t);
        case Ease::OutCubic:
            return outCubic(t);
        case Ease::InOutCubic:
            return InOut(outCubic, t);
        case Ease::InSine:
            return In(outSine, t);
        case Ease::OutSine:
            return outSine(t);
        case Ease::InOutSine:
            return InOut(outSine, t);
        case Ease::InBack:
            return In(outBack, t);
        case Ease::OutBack:
            return outBack(t);
        // Written out because it uses the larger kBackInOut, which InOut(outBack) would not. Both
        // halves give 0.5 at t = 0.5, so the curve has no jump.
        case Ease::InOutBack: {
            float x = 2.0f * t;
            if (x < 1.0f) return 0.5f * x * x * ((kBackInOut + 1.0f) * x - kBackInOut);
            x -= 2.0f;
            return 0.5f * (x * x * ((kBackInOut + 1.0f) * x + kBackInOut) + 2.0f);
        }
        case Ease::InElastic:
            return In(OutElastic, t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(OutElastic, t);
        case Ease::InBounce:
            return In(OutBounce, t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(OutBounce, t);
    }
    return t;
}

}  // namespace engine
