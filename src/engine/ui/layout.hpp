#pragma once
// Layouts place the children of a rectangle: in a row, a column or a grid, with padding and
// spacing. A child's wanted size comes from its LayoutElement, else from its graphic (text),
// else from its own layout, else from its size. A ContentSizeFitter sizes a rectangle to what
// its layout or text wants (a list's content grows with its rows).
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine::ui {

struct LayoutContext;
class RectTransform;

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutElement : public Component {
  public:
    Vec2 preferred{-1, -1};  // below zero: not set
    /// Share of the space left over along a row or column (0: none).
    float flexible = 0.0f;
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  public:
    enum class Kind { Row, Column, Grid };
    Kind kind = Kind::Column;
    Padding padding;
    float spacing = 0.0f;
    Vec2 cellSize{100, 100};  // grid
    Vec2 gridSpacing{0, 0};
    /// Children fill the cross axis (a column's rows take its width).
    bool stretchCross = true;
    /// Where children sit along the cross axis when they do not stretch (0 start, 0.5 centre, 1 end).
    float crossAlign = 0.5f;
    /// Where the run of children sits along the main axis when it is shorter than the space.
    float mainAlign = 0.0f;

    /// The size the children want, padding included (reference pixels).
    Vec2 Preferred(LayoutContext& context, const RectTransform& self) const;
    /// Sets the children's rectangles inside this one.
    void Arrange(LayoutContext& context, RectTransform& self) const;

  private:
    // Kept from frame to frame for their capacity: a layout every frame allocates nothing.
    mutable std::vector<RectTransform*> measuredChildren_, arrangedChildren_;
    mutable std::vector<Vec2> sizes_;
};

class ContentSizeFitter : public Component {
  public:
    bool horizontal = false;
    bool vertical = true;
};

/// What a rectangle wants to be, in reference pixels: element, graphic, layout or its size.
Vec2 PreferredSize(LayoutContext& context, RectTransform& rect, float width);

}  // namespace engine::ui
