#pragma once
// A transform's world pose, read once and applied to many local points.
#include <algorithm>
#include <cmath>

#include "engine/scene/math.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

/// The axis-aligned box around four corners.
inline Rect BoundsOfCorners(const Vec2 (&c)[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

struct WorldPose {
    Vec2 position;
    Vec2 scale{1, 1};
    float cosA = 1.0f;
    float sinA = 0.0f;

    static WorldPose Of(const Transform& t) {
        WorldPose p;
        p.position = t.Position();
        p.scale = t.LossyScale();
        float a = SnapRightAngle(t.Angle());
        if (a != 0.0f) {
            p.cosA = std::cos(a * kDegToRad);
            p.sinA = std::sin(a * kDegToRad);
        }
        return p;
    }
    [[nodiscard]] Vec2 Apply(Vec2 local) const {
        Vec2 s{local.x * scale.x, local.y * scale.y};
        return {position.x + s.x * cosA - s.y * sinA, position.y + s.x * sinA + s.y * cosA};
    }
    /// The world bounding box of a local rectangle.
    [[nodiscard]] Rect Bounds(Rect local) const {
        Vec2 c[4] = {Apply({local.x, local.y}), Apply({local.x + local.w, local.y}),
                     Apply({local.x + local.w, local.y + local.h}), Apply({local.x, local.y + local.h})};
        return BoundsOfCorners(c);
    }
};

}  // namespace engine
