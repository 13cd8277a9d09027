/*
 * Paints a sprite or texture into one UI rectangle. Draw resolves the texture, then branches: the
 * sliced path returns before aspect and rotation are looked at, the filled path honours aspect but
 * not rotation, and the plain path honours both. Resolve keeps the last rasterised sprite between
 * draws and asks the store again only when the pixel size, the asset or the store's answer about
 * the cached picture calls for it.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/textures.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

Rect SubUv(const Rect& uv, float u0, float v0, float u1, float v1) {
    return {uv.x + uv.w * u0, uv.y + uv.h * v0, uv.w * (u1 - u0), uv.h * (v1 - v0)};
}

// Cell edges land on whole pixels so that neighbouring cells leave no seam, and the middle keeps
// at least a texel of the sprite so that a sprite sliced at its centre still has a middle.
void DrawSliced(DrawList& list, const TextureRef& tex, const Rect& r, float border, Vec2 natural,
                Color color) {
    // Borders shrink to half of a rectangle that is too small: 30 by 30 with a border of 20 gives
    // 15 on each side and a middle of no size, which the loop skips.
    const float b = std::min({border, r.w * 0.5f, r.h * 0.5f});
    const float x0 = std::round(r.x), x3 = std::round(r.x + r.w), y0 = std::round(r.y),
                y3 = std::round(r.y + r.h);
    const float xs[4] = {x0, std::round(r.x + b), std::round(r.x + r.w - b), x3};
    const float ys[4] = {y0, std::round(r.y + b), std::round(r.y + r.h - b), y3};
    // Border and natural size are both in screen pixels, so their ratio is the inset as a fraction
    // of the sprite. For 64 texels the cap is 0.4921875, which leaves 1/64, one texel, for the
    // middle.
    const float bu =
        std::min(border / natural.x, 0.5f - 0.5f / static_cast<float>(std::max(2, tex.pixelWidth)));
    const float bv =
        std::min(border / natural.y, 0.5f - 0.5f / static_cast<float>(std::max(2, tex.pixelHeight)));
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            Vec2 corners[4] = {
                {cell.x, cell.y}, {cell.x + cell.w, cell.y}, cell.Max(), {cell.x, cell.y + cell.h}};
            list.AddQuad(tex, corners, color, SubUv(tex.uv, us[i], vs[j], us[i + 1], vs[j + 1]));
        }
    }
}

// A pie from twelve o'clock, clockwise, covering amount of the turn.
void DrawRadial(DrawList& list, const TextureRef& tex, const Rect& r, float amount, Color color) {
    // Steps are at most 7.5 degrees: a quarter turn takes 12 triangles, a full one 48.
    const int segments = std::max(1, static_cast<int>(std::ceil(amount * 48)));
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    auto vertex = [&](float fx, float fy) {
        vertices.push_back(
            {{r.x + r.w * fx, r.y + r.h * fy}, color, {tex.uv.x + tex.uv.w * fx, tex.uv.y + tex.uv.h * fy}});
    };
    vertex(0.5f, 0.5f);
    for (int i = 0; i <= segments; ++i) {
        const float a = amount * 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // A square's edge, not a circle's, so the sprite's corners fill too.
        float dx = std::sin(a), dy = -std::cos(a);
        // Dividing by the larger component pushes the point out to the square: at 45 degrees both
        // are about 0.707 in size, so it lands on the corner (1, 0).
        const float m = std::max(std::abs(dx), std::abs(dy));
        vertex(0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m);
        // Vertex 0 is the centre, so rim point i has index i + 1 and the triangle joins it to the
        // one before.
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    list.AddTriangles(tex.page, vertices, indices);
}

}  // namespace

TextureRef Image::Resolve(DrawContext& context, float screenScale) {
    if (useTexture) return texture;
    if (sprite.asset.empty() || !context.textures) return {};
    // The size follows the sprite's natural size and the screen scale, not the rectangle: 64 at a
    // scale of 1.5 is 96, however far the image stretches.
    const int w = std::max(1, static_cast<int>(std::lround(sprite.size.x * screenScale)));
    const int h = std::max(1, static_cast<int>(std::lround(sprite.size.y * screenScale)));
    if (w != cachedW_ || h != cachedH_ || sprite.asset != cachedAsset_ ||
        !context.textures->Current(cached_)) {
        cached_ = context.textures->Svg(sprite.asset, w, h);
        cachedW_ = w;
        cachedH_ = h;
        cachedAsset_ = sprite.asset;
    }
    return cached_;
}

void Image::Draw(DrawContext& context) {
    RectTransform* rt = Area();
    if (!rt || color.a <= 0.0f) return;
    const float s = rt->ScreenScale();
    TextureRef tex = Resolve(context, s);
    if (!tex.Valid()) return;
    engine::Rect r = rt->ScreenRect();
    if (kind == Kind::Sliced && !sprite.asset.empty() && sprite.border > 0) {
        DrawSliced(context.list, tex, r, sprite.border * s, sprite.size * s, color);
        return;
    }
    if (preserveAspect && tex.pixelWidth > 0 && tex.pixelHeight > 0) {
        // Fits the picture inside and centres it: a square one in 200 by 100 becomes 100 by 100,
        // moved right by 50.
        const float aspect = static_cast<float>(tex.pixelWidth) / static_cast<float>(tex.pixelHeight);
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    if (kind != Kind::Filled) {
        const float angle = GetTransform().Angle();
        if (angle == 0.0f) {
            context.list.AddRect(tex, r, color);
            return;
        }
        // Turned about the rectangle's centre; counter-clockwise on screen, where y grows down.
        const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        const Vec2 half{r.w * 0.5f, r.h * 0.5f};
        Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (Vec2& corner : corners) corner = centre + corner.Rotated(-angle);
        context.list.AddQuad(tex, corners, color);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fill == Fill::Radial) {
        DrawRadial(context.list, tex, r, amount, color);
        return;
    }
    engine::Rect part = r;
    Rect uv = tex.uv;
    if (fill == Fill::Horizontal) {
        part.w = r.w * amount;
        uv = SubUv(tex.uv, 0, 0, amount, 1);
    } else {  // from the bottom up
        // The uv is cut by the same fraction as the rectangle, so the picture is revealed, not
        // squeezed. At 0.25 of a height of 80 the part is 20 high, starts 60 down and takes v from
        // 0.75 to 1.
        part.h = r.h * amount;
        part.y = r.y + r.h - part.h;
        uv = SubUv(tex.uv, 0, 1 - amount, 1, 1);
    }
    Vec2 corners[4] = {{part.x, part.y}, {part.x + part.w, part.y}, part.Max(), {part.x, part.y + part.h}};
    context.list.AddQuad(tex, corners, color, uv);
}

}  // namespace engine::ui
