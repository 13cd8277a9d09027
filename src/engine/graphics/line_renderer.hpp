#pragma once
// A polyline: a ribbon of a width that may narrow along it, coloured from start to end, or a
// row of dots (a sprite placed at even spacing: the aim arc). Points are in world space, or in
// the object's space when useWorldSpace is off.
#include <string>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

class LineRenderer : public Drawable {
  public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{};
    Color endColor{};
    bool useWorldSpace = true;
    /// Dotted mode: a sprite (e.g. "sprites/fx/dot.svg") drawn every dotSpacing world units,
    /// sized by the width at that point. Empty draws a solid ribbon.
    std::string dotSprite;
    float dotSpacing = 0.5f;

    void SetPoints(std::vector<Vec2> points);
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
    void SetWidth(float width) {
        startWidth = endWidth = width;
        MarkChanged();
    }

    [[nodiscard]] Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

  private:
    [[nodiscard]] std::vector<Vec2> WorldPoints() const;
    std::vector<Vec2> points_;
    TextureRef dot_{0, {}, 0, 0};
    int dotPixels_ = 0;
};

}  // namespace engine
