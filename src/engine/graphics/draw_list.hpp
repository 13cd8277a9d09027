#pragma once
// What sprites, lines, particles, tilemaps and the UI hand to the screen: textured triangles in
// window pixels, batched by texture, drawn in the order added. The renderer owns the textures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/math.hpp"

namespace engine {

/// A texture of the renderer, or a region of an atlas page. Index 0 is plain white.
struct TextureRef {
    uint32_t page = 0;  // atlas page or texture
    Rect uv{0, 0, 1, 1};
    int pixelWidth = 1;
    int pixelHeight = 1;
    [[nodiscard]] bool Valid() const { return pixelWidth > 0 && pixelHeight > 0; }
};

struct Vertex {
    Vec2 position;  // window pixels, origin top left
    Color color;
    Vec2 uv;
};

class DrawList {
  public:
    /// A quad given by its four corners in order (top left, top right, bottom right, bottom left).
    void AddQuad(const TextureRef& texture, const Vec2 corners[4], Color tint, Rect uv);
    void AddQuad(const TextureRef& texture, const Vec2 corners[4], Color tint) {
        AddQuad(texture, corners, tint, texture.uv);
    }
    /// An axis-aligned rectangle in pixels.
    void AddRect(const TextureRef& texture, Rect pixels, Color tint);
    void AddTriangles(uint32_t page, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    /// Later additions are cut to this rectangle (pixels) until PopClip; a quad wholly outside
    /// it is left out.
    void PushClip(Rect pixels);
    void PopClip();

    struct Batch {
        uint32_t page = 0;
        Rect clip;
        bool clipped = false;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices_; }
    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches_; }
    void Clear();
    /// Upright quads added at another size than their part of the texture: the software
    /// renderer scales each, at many times the cost of a copy.
    [[nodiscard]] size_t ScaledQuads() const { return scaledQuads_; }

    /// An upright quad (corners in AddQuad's order, edges on the screen's axes) is drawn with its
    /// corners on whole pixels: the pixels it then covers. False for a turned quad.
    static bool UprightPixels(const Vec2 corners[4], int& width, int& height);

  private:
    Batch& BatchFor(uint32_t page);
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    size_t scaledQuads_ = 0;
};

}  // namespace engine
