#include "engine/ui/canvas.hpp"

#include <algorithm>

namespace engine::ui {

CanvasFit FitCanvas(Vec2 reference, Vec2 window) {
    CanvasFit fit;
    fit.scale = std::min(window.x / reference.x, window.y / reference.y);
    fit.area = reference;
    // Taller than the reference: as wide as the window, and as tall as it too.
    if (fit.scale > 0 && window.y / fit.scale > reference.y) fit.area.y = window.y / fit.scale;
    fit.offset = (window - fit.area * fit.scale) * 0.5f;
    return fit;
}

}  // namespace engine::ui
