#include "engine/ui/canvas.hpp"

#include <algorithm>

namespace engine::ui {

CanvasFit FitCanvas(Vec2 reference, Vec2 window) {
    CanvasFit fit;
    fit.scale = std::min(window.x / reference.x, window.y / reference.y);
    fit.offset = (window - reference * fit.scale) * 0.5f;
    return fit;
}

}  // namespace engine::ui
