/*
 * Turns a sprite asset into textured quads in the frame's DrawList, keeping quads at their
 * raster's size where it can. Draw works out the raster size, loads again when the asset, the size
 * or the texture's validity has changed, then fills by draw mode: a small simple sprite may take a
 * slightly larger raster from RasterFor, a big tiled one tries TiledOnRaster first. The loaded
 * fields and the bits in widerLoaded_ describe what texture_ and wider_ hold, so they have to
 * change together.
 */
#include "engine/graphics/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/pose.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/textures.hpp"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view path) {
    // loaded_ is left alone here: the next Draw sees that it differs from sprite and loads the new
    // asset.
    if (path == sprite) return;
    sprite.assign(path);
    MarkChanged();
}

namespace {

// Sprites up to this many pixels are rasterised again at a size they cover; bigger ones are drawn
// at their raster's size, which moves an edge by a pixel at most.
constexpr int kRasterAgainArea = 256 * 256;

// Puts an upright quad on the raster's size, its first corner kept on its whole pixel.
void FitToRaster(Vec2 (&c)[4], int width, int height) {
    // The signs of the edges are kept, so a mirrored quad stays mirrored. A first corner at (10.4,
    // 20.6) with a 300 x 300 raster gives a quad from (10, 21) to (310, 321).
    const Vec2 first{std::round(c[0].x), std::round(c[0].y)};
    const float dx = c[1].x >= c[0].x ? static_cast<float>(width) : -static_cast<float>(width);
    const float dy = c[3].y >= c[0].y ? static_cast<float>(height) : -static_cast<float>(height);
    c[0] = first;
    c[1] = {first.x + dx, first.y};
    c[2] = {first.x + dx, first.y + dy};
    c[3] = {first.x, first.y + dy};
}

}  // namespace

// Returns texture_ itself when no larger raster applies. Draw tells the cases apart by address, so
// the result must stay a reference to the member, not a copy.
const TextureRef& SpriteRenderer::RasterFor(DrawContext& ctx, int width, int height) {
    const int dw = width - loadedW_, dh = height - loadedH_;
    if ((dw != 0 && dw != 1) || (dh != 0 && dh != 1) || (dw == 0 && dh == 0) ||
        loadedW_ * loadedH_ > kRasterAgainArea) {
        return texture_;
    }
    // Wider only gives 0, taller only 1, both 2; no difference at all would give -1 and was turned
    // away above.
    const int slot = dw + 2 * dh - 1;  // wider, taller, both
    const auto bit = static_cast<uint8_t>(1u << slot);
    // A bit says that its slot was loaded for the current asset and size. The slots are relative
    // to loadedW_ and loadedH_, which is why Draw clears all bits when it loads again.
    if ((widerLoaded_ & bit) == 0 || !ctx.textures.Current(wider_[slot])) {
        wider_[slot] = LoadSprite(ctx.textures, sprite, width, height);
        widerLoaded_ |= bit;
    }
    // A PNG is loaded without regard to the size asked for, so the result may not fit; texture_
    // then serves instead.
    return wider_[slot].Valid() && wider_[slot].pixelWidth == width && wider_[slot].pixelHeight == height
               ? wider_[slot]
               : texture_;
}

void SpriteRenderer::SetAlternates(std::vector<std::string> paths) {
    alternates_ = std::move(paths);
    // An empty loaded_ cannot equal a sprite that is drawn, so Draw takes its loading branch, the
    // only one that calls PrepareAround.
    loaded_.clear();  // prepared at the next drawing
}

// Needs loadedW_ and loadedH_ already set to this size, since RasterFor measures the extra pixel
// from them. The sprite's own larger rasters end up in wider_; for the alternates only the store
// is asked, and the refs are dropped.
void SpriteRenderer::PrepareAround(DrawContext& ctx, int width, int height) {
    // The one-pixel-larger sizes RasterFor serves: wider, taller, both.
    constexpr int kMore[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    // The same limit as in RasterFor, which never serves a larger raster above it: 256 x 256 still
    // counts as small, 257 x 256 does not.
    const bool small = width * height <= kRasterAgainArea;
    for (int slot = 0; small && slot < 3; ++slot)
        (void)RasterFor(ctx, width + kMore[slot][0], height + kMore[slot][1]);
    for (const std::string& other : alternates_) {
        // The current sprite may be listed too; Draw and the loop above have already loaded its
        // rasters.
        if (other == sprite) continue;
        (void)LoadSprite(ctx.textures, other, width, height);
        for (int slot = 0; small && slot < 3; ++slot) {
            (void)LoadSprite(ctx.textures, other, width + kMore[slot][0], height + kMore[slot][1]);
        }
    }
}

bool SpriteRenderer::TiledOnRaster(DrawContext& ctx, const WorldPose& pose, Vec2 origin, Vec2 area, Rect uv) {
    // The area must hold whole tiles, to a thousandth of one. Area 6 with size 2 gives 3 tiles;
    // area 5 also rounds to 3 but misses by 1, so the caller's loop has to cut the last tile.
    const float nx = std::round(area.x / size.x), ny = std::round(area.y / size.y);
    if (nx < 1 || ny < 1 || std::fabs(nx * size.x - area.x) > 1e-3f * size.x ||
        std::fabs(ny * size.y - area.y) > 1e-3f * size.y)
        return false;
    // The bottom left tile, its corners in the order Draw uses: top left, top right, bottom right,
    // bottom left.
    Vec2 c[4] = {ctx.camera.WorldToScreen(pose.Apply({origin.x, origin.y + size.y})),
                 ctx.camera.WorldToScreen(pose.Apply({origin.x + size.x, origin.y + size.y})),
                 ctx.camera.WorldToScreen(pose.Apply({origin.x + size.x, origin.y})),
                 ctx.camera.WorldToScreen(pose.Apply({origin.x, origin.y}))};
    const int pw = texture_.pixelWidth, ph = texture_.pixelHeight;
    int w = 0, h = 0;
    if (!DrawList::UprightPixels(c, w, h) || (w != pw && w != pw + 1) || (h != ph && h != ph + 1))
        return false;
    // Local x runs along the screen's x (either way), local y against the screen's y (either way).
    const float ex = c[1].x >= c[0].x ? 1.0f : -1.0f;
    const float ey = c[3].y >= c[0].y ? 1.0f : -1.0f;
    const Vec2 first{std::round(c[0].x), std::round(c[0].y)};
    for (int j = 0; j < static_cast<int>(ny); ++j) {
        for (int i = 0; i < static_cast<int>(nx); ++i) {
            // Tiles step by the raster's size from one rounded corner, so neighbours meet without
            // gap or overlap. Rows climb the screen: with first.y 500, ey 1 and ph 300, row 1 has
            // its top at 200.
            const Vec2 tl{first.x + ex * static_cast<float>(i * pw),
                          first.y - ey * static_cast<float>(j * ph)};
            const Vec2 tile[4] = {tl,
                                  {tl.x + ex * static_cast<float>(pw), tl.y},
                                  {tl.x + ex * static_cast<float>(pw), tl.y + ey * static_cast<float>(ph)},
                                  {tl.x, tl.y + ey * static_cast<float>(ph)}};
            ctx.list.AddQuad(texture_, tile, color, uv);
        }
    }
    return true;
}

Rect SpriteRenderer::WorldBounds() const {
    // The rectangle starts at minus pivot times size, which puts the pivot on the transform's
    // origin: size 2 x 1 with a centred pivot spans (-1, -0.5) to (1, 0.5). Draw places its quads
    // from the same origin, so both must change together.
    Vec2 s = DrawnSize();
    return WorldPose::Of(GetTransform()).Bounds({-pivot.x * s.x, -pivot.y * s.y, s.x, s.y});
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (sprite.empty()) return;
    WorldPose pose = WorldPose::Of(GetTransform());
    const float ppu =
        ctx.camera.PixelsPerUnit() * (ctx.scalesFreely ? std::clamp(rasterShare, 0.05f, 1.0f) : 1.0f);
    // Size 1.5 at 100 pixels per unit asks for 150 pixels at scale 1, and for 225 at scale 1.2,
    // which RasterScale takes up to 1.5.
    int pw = SpritePixels(size.x * RasterScale(pose.scale.x) * ppu);
    int ph = SpritePixels(size.y * RasterScale(pose.scale.y) * ppu);
    // Compares the size asked for, not the texture's own: a PNG keeps its own size and would
    // otherwise load again at each drawing.
    if (loaded_ != sprite || pw != loadedW_ || ph != loadedH_ || !ctx.textures.Current(texture_)) {
        texture_ = LoadSprite(ctx.textures, sprite, pw, ph);
        widerLoaded_ = 0;
        loaded_ = sprite;
        loadedW_ = pw;
        loadedH_ = ph;
        // Comes after the loaded fields are set, as RasterFor reads them.
        if (!alternates_.empty()) PrepareAround(ctx, pw, ph);
    }
    if (!texture_.Valid()) return;

    Rect uv = texture_.uv;
    // A flip starts at the far edge and runs back: x 0.2 with w 0.5 becomes x 0.7 with w -0.5. The
    // fractions in sub work on such a rectangle unchanged.
    if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
    Vec2 s = DrawnSize();
    Vec2 origin{-pivot.x * s.x, -pivot.y * s.y};
    // Local y points up, so the top edge is y + h and comes first, to meet the top row of the
    // texture.
    auto corners = [&](Rect local, Vec2(&c)[4]) {
        c[0] = ctx.camera.WorldToScreen(pose.Apply({local.x, local.y + local.h}));
        c[1] = ctx.camera.WorldToScreen(pose.Apply({local.x + local.w, local.y + local.h}));
        c[2] = ctx.camera.WorldToScreen(pose.Apply({local.x + local.w, local.y}));
        c[3] = ctx.camera.WorldToScreen(pose.Apply({local.x, local.y}));
    };
    // A local rectangle (lower-left corner and size) with a part of the texture.
    auto quad = [&](Rect local, Rect part) {
        Vec2 c[4];
        corners(local, c);
        ctx.list.AddQuad(texture_, c, color, part);
    };
    // The software renderer copies a quad of its texture's size and scales any other, at many
    // times the cost: a whole sprite is drawn from a raster of the size it covers.
    const bool big = texture_.pixelWidth * texture_.pixelHeight > kRasterAgainArea;
    auto whole = [&](Rect local) {
        Vec2 c[4];
        corners(local, c);
        int w = 0, h = 0;
        if (DrawList::UprightPixels(c, w, h) && (w != texture_.pixelWidth || h != texture_.pixelHeight)) {
            if (!big) {
                const TextureRef& raster = RasterFor(ctx, w, h);
                // Another raster has its own uv, so the flips are applied afresh to that one.
                if (&raster != &texture_) {
                    Rect part = raster.uv;
                    if (flipX) part = {part.x + part.w, part.y, -part.w, part.h};
                    if (flipY) part = {part.x, part.y + part.h, part.w, -part.h};
                    ctx.list.AddQuad(raster, c, color, part);
                    return;
                }
            } else if ((w == texture_.pixelWidth || w == texture_.pixelWidth + 1) &&
                       (h == texture_.pixelHeight || h == texture_.pixelHeight + 1)) {
                FitToRaster(c, texture_.pixelWidth, texture_.pixelHeight);
            }
        }
        ctx.list.AddQuad(texture_, c, color, uv);
    };
    // A part of the texture given in fractions of the sprite, from its top left corner.
    auto sub = [&](float u0, float v0, float u1, float v1) {
        return Rect{uv.x + uv.w * u0, uv.y + uv.h * v0, uv.w * (u1 - u0), uv.h * (v1 - v0)};
    };

    switch (drawMode) {
        case DrawMode::Simple:
            whole({origin.x, origin.y, s.x, s.y});
            break;
        case DrawMode::Tiled: {
            // A size of zero or less would keep the loops below from ever advancing.
            if (size.x <= 0 || size.y <= 0) return;
            // When this returns false it has added no quad, so the loop below can draw the whole
            // area.
            if (big && TiledOnRaster(ctx, pose, origin, s, uv)) break;
            // The slack keeps rounding errors in the running sum from adding a sliver of a tile at
            // the far edge.
            for (float y = 0; y < s.y - 1e-4f; y += size.y) {
                float h = std::min(size.y, s.y - y);
                for (float x = 0; x < s.x - 1e-4f; x += size.x) {
                    // An area 2.5 wide with tiles of 1 gives widths 1, 1 and 0.5, the last showing
                    // u from 0 to 0.5.
                    float w = std::min(size.x, s.x - x);
                    // Tiles grow from the bottom left: a cut tile keeps its bottom left part.
                    quad({origin.x + x, origin.y + y, w, h}, sub(0, 1 - h / size.y, w / size.x, 1));
                }
            }
            break;
        }
        case DrawMode::Sliced: {
            // Corners shrink to half the area at most: border 0.25 on a width of 0.4 gives bx 0.2
            // and an empty middle column. The texture is still cut at the full border, as a
            // fraction of size.
            float bx = std::min(border, s.x * 0.5f), by = std::min(border, s.y * 0.5f);
            float fx = size.x > 0 ? border / size.x : 0, fy = size.y > 0 ? border / size.y : 0;
            float xs[4] = {0, bx, s.x - bx, s.x};
            float ys[4] = {0, by, s.y - by, s.y};
            float us[4] = {0, fx, 1 - fx, 1};
            float vs[4] = {1, 1 - fy, fy, 0};  // texture rows run top down
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // Skips empty cells, as when border is 0 or the corners fill the area.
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
