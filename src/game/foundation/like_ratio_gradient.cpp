/*
 * Turns a like percentage into a colour by blending linearly between neighbouring gradient keys.
 * The live manager's own gradient is used when there is one, and a constant built on first need
 * otherwise.
 */
#include "game/foundation/like_ratio_gradient.hpp"

namespace game {

engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (!(time > keys.front().time)) return keys.front().color;  // also NaN
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            // The time is above a.time here, as the keys before b did not stop the search. With
            // the standard keys 25 percent gives time 0.25 and a factor of 0.25 / 0.5 = 0.5,
            // halfway between the first two colours.
            return span > 0.0f ? engine::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

ColorGradient LikeRatioGradient::Standard() {
    return {{{0.0f, engine::Color::Hex(0xff4d5e)},
             {0.5f, engine::Color::Hex(0xf6bf31)},
             {1.0f, engine::Color::Hex(0x26d9e1)}}};
}

engine::Color LikeRatioGradient::GetColor(float percent) {
    if (LikeRatioGradient* live = _instance.Get()) return live->gradient.Evaluate(percent / 100.0f);
    static const ColorGradient standard = Standard();
    return standard.Evaluate(percent / 100.0f);
}

}  // namespace game
