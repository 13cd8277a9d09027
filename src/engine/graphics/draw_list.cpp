/*
 * Collects quads and triangles into one vertex array and one index array, and cuts the index array
 * into batches that share a page and a clip. Quads are snapped to pixels, dropped if outside the
 * current clip, then appended; triangles are appended as they come. Clear empties it all for the
 * next round.
 */
#include "engine/graphics/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Only the last batch can be extended, since joining an earlier one would change the drawing
// order. Call it before appending indices, because a new batch takes the current index count as
// its start.
DrawList::Batch& DrawList::BatchFor(uint32_t page) {
    bool clipped = !clips_.empty();
    Rect clip = clipped ? clips_.back() : Rect{};
    if (batches_.empty() || batches_.back().page != page || batches_.back().clipped != clipped ||
        !(batches_.back().clip == clip)) {
        batches_.push_back(Batch{page, clip, clipped, indices_.size(), 0});
    }
    return batches_.back();
}

namespace {

// An upright quad is drawn as a rectangle copy, whose position and size the software renderer
// truncates each on its own: two quads that meet between pixels would leave a column empty.
// Corners on whole pixels make neighbouring quads (the tiles of a layer) meet exactly.
bool Upright(const Vec2 c[4]) {
    // The comparison is exact, so a quad turned by even a tiny angle counts as turned and is not
    // snapped.
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

void SnapUpright(Vec2 (&c)[4]) {
    if (!Upright(c)) return;
    for (Vec2& corner : c) corner = {std::round(corner.x), std::round(corner.y)};
}

bool Outside(const Vec2 (&c)[4], const Rect& clip) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    // A quad that merely touches the clip's edge shares no pixel area with it and counts as
    // outside.
    return x1 <= clip.x || y1 <= clip.y || x0 >= clip.x + clip.w || y0 >= clip.y + clip.h;
}

}  // namespace

bool DrawList::UprightPixels(const Vec2 corners[4], int& width, int& height) {
    if (!Upright(corners)) return false;
    // Rounds each corner before subtracting, as SnapUpright does: edges at 10.4 and 26.6 become 10
    // and 27, so 17 pixels and not 16. The absolute value covers mirrored quads.
    width = static_cast<int>(std::fabs(std::round(corners[1].x) - std::round(corners[0].x)));
    height = static_cast<int>(std::fabs(std::round(corners[3].y) - std::round(corners[0].y)));
    return true;
}

void DrawList::AddQuad(const TextureRef& texture, const Vec2 corners[4], Color tint, Rect uv) {
    Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    SnapUpright(c);
    // Off the screen a quad costs nothing to leave out, and the software renderer would still
    // scale one that is not drawn at its texture's size.
    if (!clips_.empty() && Outside(c, clips_.back())) return;
    int w = 0, h = 0;
    if (UprightPixels(c, w, h) && texture.uv.w != 0 && texture.uv.h != 0) {
        // The texture pixels this uv takes, as a share of the whole region: half the uv width of a
        // 64 pixel region is 32. The check above keeps the divisor from being zero.
        const float rw = std::fabs(static_cast<float>(texture.pixelWidth) * uv.w / texture.uv.w);
        const float rh = std::fabs(static_cast<float>(texture.pixelHeight) * uv.h / texture.uv.h);
        if (std::fabs(rw - static_cast<float>(w)) > 0.01f || std::fabs(rh - static_cast<float>(h)) > 0.01f)
            ++scaledQuads_;
    }
    Batch& batch = BatchFor(texture.page);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({c[0], tint, {uv.x, uv.y}});
    vertices_.push_back({c[1], tint, {uv.x + uv.w, uv.y}});
    vertices_.push_back({c[2], tint, {uv.x + uv.w, uv.y + uv.h}});
    vertices_.push_back({c[3], tint, {uv.x, uv.y + uv.h}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batch.indexCount += 6;
}

void DrawList::AddRect(const TextureRef& texture, Rect pixels, Color tint) {
    const Vec2 corners[4] = {{pixels.x, pixels.y},
                             {pixels.x + pixels.w, pixels.y},
                             {pixels.x + pixels.w, pixels.y + pixels.h},
                             {pixels.x, pixels.y + pixels.h}};
    AddQuad(texture, corners, tint, texture.uv);
}

void DrawList::AddTriangles(uint32_t page, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices) {
    Batch& batch = BatchFor(page);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // The caller's indices count from its own first vertex, so they are shifted to where its
    // vertices now start.
    for (int i : indices) indices_.push_back(base + i);
    batch.indexCount += indices.size();
}

void DrawList::PushClip(Rect pixels) {
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(outer.x, pixels.x);
        float y0 = std::max(outer.y, pixels.y);
        float x1 = std::min(outer.x + outer.w, pixels.x + pixels.w);
        float y1 = std::min(outer.y + outer.h, pixels.y + pixels.h);
        // Clips that do not meet get size zero instead of a negative one: 0 to 100 against 150 to
        // 200 gives x0 150, x1 100, width 0.
        pixels = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(pixels);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    scaledQuads_ = 0;
}

}  // namespace engine
