#pragma once
// Draws the particle system on its own object among the UI, in the canvas's order, so that sparks
// on a button show over the panels under it. The system works in reference pixels from the
// rectangle's centre, y pointing down: it must have worldSpace off, and drawInWorld off so that the
// world's renderer leaves it alone. Takes no touches.
#include <string>

#include "engine/graphics/textures.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

class ParticleGraphic : public Graphic {
  public:
    ParticleGraphic() { raycastTarget = false; }
    void Draw(DrawContext& context) override;
    /// Particles drawn by the last Draw (tests).
    [[nodiscard]] int LastDrawn() const { return lastDrawn_; }

  private:
    TextureRef texture_{0, {}, 0, 0};
    int pixels_ = 0;
    std::string asset_;
    int lastDrawn_ = 0;
};

}  // namespace engine::ui
