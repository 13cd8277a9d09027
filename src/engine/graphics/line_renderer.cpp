/*
 * Turns a list of points into either a row of sprites or a strip of quads, with width and colour
 * blended by the distance covered. WorldPoints brings the points into world space for both
 * WorldBounds and Draw, so the two work from the same positions. Draw measures the running length
 * first, then takes the dotted path when dotSprite is set and the ribbon path otherwise.
 */
#include "engine/graphics/line_renderer.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/pose.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/textures.hpp"

namespace engine {

void LineRenderer::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkChanged();
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points_;
    WorldPose pose = WorldPose::Of(GetTransform());
    std::vector<Vec2> out;
    out.reserve(points_.size());
    for (Vec2 p : points_) out.push_back(pose.Apply(p));
    return out;
}

Rect LineRenderer::WorldBounds() const {
    std::vector<Vec2> pts = WorldPoints();
    // Without points the box has no size and sits at the object's position.
    if (pts.empty()) return {GetTransform().Position().x, GetTransform().Position().y, 0, 0};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The points are the centre line, so half the wider end is added on each side: widths 0.2 and
    // 0.4 give 0.2.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

void LineRenderer::Draw(DrawContext& ctx) {
    std::vector<Vec2> pts = WorldPoints();
    if (pts.size() < 2) return;
    std::vector<float> along(pts.size(), 0.0f);
    // Length from the start to each point: (0,0), (3,0), (3,4) give 0, 3, 7.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Distance(pts[i - 1], pts[i]);
    float total = along.back();
    // Both paths divide by the total, so coincident points draw nothing.
    if (total <= 0) return;
    auto widthAt = [&](float t) { return Lerp(startWidth, endWidth, t); };
    auto colorAt = [&](float t) { return Lerp(startColor, endColor, t); };

    if (!dotSprite.empty()) {
        float ppu = ctx.camera.PixelsPerUnit();
        int px = SpritePixels(std::max(startWidth, endWidth) * ppu);
        // The raster follows the wider end in pixels, so a zoom can change it; it is also fetched
        // again once the store has let its page go.
        if (px != dotPixels_ || !ctx.textures.Current(dot_)) {
            dot_ = LoadSprite(ctx.textures, dotSprite, px, px);
            dotPixels_ = px;
        }
        // A spacing of zero would never advance the loop below.
        if (!dot_.Valid() || dotSpacing <= 0) return;
        size_t seg = 1;
        // Spacing runs on through corners. With lengths 0, 3, 7, a dot at d = 5 falls in segment 2
        // with f = (5 - 3) / 4 = 0.5, at (3,2). The small tolerance keeps a dot due right at the
        // end from being lost to rounding.
        for (float d = 0; d <= total + 1e-4f; d += dotSpacing) {
            while (seg + 1 < pts.size() && along[seg] < d) ++seg;
            float segLen = along[seg] - along[seg - 1];
            float f = segLen > 0 ? (d - along[seg - 1]) / segLen : 0;
            Vec2 p = Lerp(pts[seg - 1], pts[seg], std::clamp(f, 0.0f, 1.0f));
            float t = d / total;
            float r = widthAt(t) * 0.5f * ppu;
            Vec2 s = ctx.camera.WorldToScreen(p);
            ctx.list.AddRect(dot_, {s.x - r, s.y - r, 2 * r, 2 * r}, colorAt(t));
        }
        return;
    }

    // A ribbon: each segment a quad, with the widths and colours of its ends.
    TextureRef white;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vec2 dir = (pts[i] - pts[i - 1]).Normalized();
        // A repeated point gives no direction to build a quad on, and adds no length either.
        if (dir.SqrLength() == 0) continue;
        Vec2 n{-dir.y, dir.x};
        float t0 = along[i - 1] / total, t1 = along[i] / total;
        float h0 = widthAt(t0) * 0.5f, h1 = widthAt(t1) * 0.5f;
        // Overlap the next segment by half a width so that bends show no cracks.
        Vec2 a = pts[i - 1], b = pts[i] + dir * (i + 1 < pts.size() ? h1 : 0.0f);
        // All corners read the same texture point, so only the vertex colours shade the quad.
        std::vector<Vertex> v = {
            {ctx.camera.WorldToScreen(a + n * h0), colorAt(t0), {0.5f, 0.5f}},
            {ctx.camera.WorldToScreen(b + n * h1), colorAt(t1), {0.5f, 0.5f}},
            {ctx.camera.WorldToScreen(b - n * h1), colorAt(t1), {0.5f, 0.5f}},
            {ctx.camera.WorldToScreen(a - n * h0), colorAt(t0), {0.5f, 0.5f}},
        };
        ctx.list.AddTriangles(white.page, v, {0, 1, 2, 0, 2, 3});
    }
}

}  // namespace engine
