#pragma once
// Something a UI rectangle shows. It draws into the frame's list in hierarchy order; a raycast
// target is what a pointer hits.
#include "engine/graphics/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class TextureStore;
}

namespace engine::ui {

class RectTransform;
class TextEngine;

struct DrawContext {
    DrawList& list;
    TextureStore* textures = nullptr;
    TextEngine* text = nullptr;
};

struct LayoutContext {
    TextEngine* text = nullptr;
};

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* Area() const;
    virtual void Draw(DrawContext& context) = 0;
    /// The size this graphic would like, in reference pixels (none when below zero).
    virtual Vec2 PreferredSize(LayoutContext& /*context*/, float /*width*/) { return {-1, -1}; }
};

}  // namespace engine::ui
