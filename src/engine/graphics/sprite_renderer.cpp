#include "engine/graphics/sprite_renderer.hpp"

#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/pose.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/textures.hpp"

namespace engine {

void SpriteRenderer::SetSprite(std::string path) {
    if (path == sprite) return;
    sprite = std::move(path);
    MarkChanged();
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 s = DrawnSize();
    return WorldPose::Of(GetTransform()).Bounds({-pivot.x * s.x, -pivot.y * s.y, s.x, s.y});
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (sprite.empty()) return;
    WorldPose pose = WorldPose::Of(GetTransform());
    float ppu = ctx.camera.PixelsPerUnit();
    int pw = SpritePixels(size.x * RasterScale(pose.scale.x) * ppu);
    int ph = SpritePixels(size.y * RasterScale(pose.scale.y) * ppu);
    if (loaded_ != sprite || pw != loadedW_ || ph != loadedH_) {
        texture_ = LoadSprite(ctx.textures, sprite, pw, ph);
        loaded_ = sprite;
        loadedW_ = pw;
        loadedH_ = ph;
    }
    if (!texture_.Valid()) return;

    Rect uv = texture_.uv;
    if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
    Vec2 s = DrawnSize();
    Vec2 origin{-pivot.x * s.x, -pivot.y * s.y};
    // A local rectangle (lower-left corner and size) with a part of the texture.
    auto quad = [&](Rect local, Rect part) {
        Vec2 corners[4] = {ctx.camera.WorldToScreen(pose.Apply({local.x, local.y + local.h})),
                           ctx.camera.WorldToScreen(pose.Apply({local.x + local.w, local.y + local.h})),
                           ctx.camera.WorldToScreen(pose.Apply({local.x + local.w, local.y})),
                           ctx.camera.WorldToScreen(pose.Apply({local.x, local.y}))};
        ctx.list.AddQuad(texture_, corners, color, part);
    };
    // A part of the texture given in fractions of the sprite, from its top left corner.
    auto sub = [&](float u0, float v0, float u1, float v1) {
        return Rect{uv.x + uv.w * u0, uv.y + uv.h * v0, uv.w * (u1 - u0), uv.h * (v1 - v0)};
    };

    switch (drawMode) {
        case DrawMode::Simple:
            quad({origin.x, origin.y, s.x, s.y}, uv);
            break;
        case DrawMode::Tiled: {
            if (size.x <= 0 || size.y <= 0) return;
            for (float y = 0; y < s.y - 1e-4f; y += size.y) {
                float h = std::min(size.y, s.y - y);
                for (float x = 0; x < s.x - 1e-4f; x += size.x) {
                    float w = std::min(size.x, s.x - x);
                    // Tiles grow from the bottom left: a cut tile keeps its bottom left part.
                    quad({origin.x + x, origin.y + y, w, h}, sub(0, 1 - h / size.y, w / size.x, 1));
                }
            }
            break;
        }
        case DrawMode::Sliced: {
            float bx = std::min(border, s.x * 0.5f), by = std::min(border, s.y * 0.5f);
            float fx = size.x > 0 ? border / size.x : 0, fy = size.y > 0 ? border / size.y : 0;
            float xs[4] = {0, bx, s.x - bx, s.x};
            float ys[4] = {0, by, s.y - by, s.y};
            float us[4] = {0, fx, 1 - fx, 1};
            float vs[4] = {1, 1 - fy, fy, 0};  // texture rows run top down
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    quad({origin.x + xs[i], origin.y + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         sub(us[i], vs[j + 1], us[i + 1], vs[j]));
                }
            }
            break;
        }
    }
}

}  // namespace engine
