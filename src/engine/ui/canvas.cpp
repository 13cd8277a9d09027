#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"

namespace engine::ui {
namespace {

// Never destroyed, so that a canvas that outlives the program's statics (one in an engine held
// by another static) can still leave it.
std::vector<Canvas*>& Live() {
    static auto* live = new std::vector<Canvas*>;
    return *live;
}
uint64_t g_registryVersion = 0;

}  // namespace

CanvasFit FitCanvas(Vec2 reference, Vec2 window) {
    CanvasFit fit;
    fit.scale = std::min(window.x / reference.x, window.y / reference.y);
    fit.area = reference;
    // Taller than the reference: as wide as the window, and as tall as it too.
    if (fit.scale > 0 && window.y / fit.scale > reference.y) fit.area.y = window.y / fit.scale;
    fit.offset = (window - fit.area * fit.scale) * 0.5f;
    return fit;
}

Canvas::~Canvas() {
    Unregister();
}

void Canvas::OnCreate() {
    if (engine_) return;
    engine_ = Engine::TryCurrent();
    Live().push_back(this);
    ++g_registryVersion;
}

void Canvas::OnDestroyed() {
    Unregister();
}

void Canvas::Unregister() {
    if (!engine_) return;
    engine_ = nullptr;
    std::erase(Live(), this);
    ++g_registryVersion;
}

void Canvas::Registered(const Engine& engine, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Live()) {
        if (canvas->engine_ == &engine) out.push_back(canvas);
    }
}

uint64_t Canvas::RegistryVersion() {
    return g_registryVersion;
}

}  // namespace engine::ui
