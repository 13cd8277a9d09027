#pragma once
// A sprite or a flat colour in a UI rectangle: whole, nine-sliced (the corners keep their size,
// the edges and middle stretch), or filled part way (a bar or a clock face).
#include <string>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

/// An SVG asset drawn at a natural size in reference pixels; border is the nine-slice inset.
struct Sprite {
    std::string asset;
    Vec2 size{64, 64};
    float border = 0.0f;
};

class Image : public Graphic {
  public:
    enum class Kind { Simple, Sliced, Filled };
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;  // empty asset: a flat colour
    /// A simple image turns with its object's transform, about the centre of its rectangle.
    Kind kind = Kind::Simple;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    /// The texture to use instead of the sprite's asset (a player's picture).
    TextureRef texture;
    bool useTexture = false;

    void Draw(DrawContext& context) override;

  private:
    TextureRef Resolve(DrawContext& context, float screenScale);
    TextureRef cached_;
    int cachedW_ = 0, cachedH_ = 0;
    std::string cachedAsset_;  // the picture is drawn anew when the sprite changes
};

}  // namespace engine::ui
