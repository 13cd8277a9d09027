#pragma once
// A sprite in the world: an SVG (or PNG) asset drawn at a world size, tinted, flipped and
// sorted. The asset is rasterised for the screen when the sprite is first seen.
#include <string>

#include "engine/graphics/drawable.hpp"

namespace engine {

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

    void SetSprite(std::string path);
    [[nodiscard]] Vec2 DrawnSize() const { return drawMode == DrawMode::Simple ? size : area; }

    [[nodiscard]] Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

  private:
    TextureRef texture_{0, {}, 0, 0};
    std::string loaded_;
    int loadedW_ = 0, loadedH_ = 0;
    bool failed_ = false;
};

}  // namespace engine
