#pragma once
// A sprite in the world: an SVG (or PNG) asset drawn at a world size, tinted, flipped and
// sorted. The asset is rasterised for the screen when the sprite is first seen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

struct WorldPose;

enum class DrawMode {
    Simple,  // the sprite stretched over size
    Tiled,   // the sprite, at size, repeated over area
    Sliced,  // nine-slice over area: corners keep border, edges and middle stretch
};

class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(std::string spritePath, Vec2 worldSize) : sprite(std::move(spritePath)), size(worldSize) {}

    std::string sprite;  // asset path, e.g. "sprites/blocks/stone.svg"
    Vec2 size{1, 1};     // world size the sprite is drawn at
    Color color{};       // multiplies the sprite; alpha fades it
    bool flipX = false;
    bool flipY = false;
    Vec2 pivot{0.5f, 0.5f};  // in the drawn rectangle: (0, 0) bottom left, (1, 1) top right
    DrawMode drawMode = DrawMode::Simple;
    Vec2 area{1, 1};       // the rectangle covered by the tiled and sliced modes (world units)
    float border = 0.25f;  // sliced: the corner size, in world units (from a sprite of size)
    /// Where the renderer scales freely, the sprite is rasterised at this share of the pixels it
    /// covers and drawn scaled up: softer, for a quarter of the memory at a half, which suits
    /// hazy far layers. In software it is rasterised at full size, where scaling costs many copies.
    float rasterShare = 1.0f;

    /// Changes the asset; the path's memory is reused, so switching between paths allocates
    /// nothing once the longest has been held.
    void SetSprite(std::string_view path);
    /// Other assets the renderer switches to in play (a blink's eyes). At every size it is drawn
    /// at, it then rasterises at once its sprite's one-pixel-larger rasters and all of the
    /// alternates', so that neither a switch nor a move by a pixel rasterises in the middle of play.
    void SetAlternates(std::vector<std::string> paths);
    [[nodiscard]] Vec2 DrawnSize() const { return drawMode == DrawMode::Simple ? size : area; }

    [[nodiscard]] Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

  private:
    /// The raster for a quad that covers width x height pixels once on whole pixels.
    const TextureRef& RasterFor(DrawContext& context, int width, int height);
    /// Whole tiles of a big raster, laid a raster's size apart from the first tile's corner;
    /// false (nothing drawn) when the tiles are cut, turned or far from the raster's size.
    bool TiledOnRaster(DrawContext& context, const WorldPose& pose, Vec2 origin, Vec2 area, Rect uv);
    /// The rasters a switch or a move could need at the size just loaded: see SetAlternates.
    void PrepareAround(DrawContext& context, int width, int height);

    TextureRef texture_{0, {}, 0, 0};
    // A sprite covers its raster's size or a pixel more (the raster's size is truncated, the
    // corners are rounded); a small one is rasterised again for the wider, the taller and the
    // wider and taller quad when first drawn so, so that every copy is one to one.
    TextureRef wider_[3];
    uint8_t widerLoaded_ = 0;
    std::string loaded_;
    int loadedW_ = 0, loadedH_ = 0;
    std::vector<std::string> alternates_;
};

}  // namespace engine
