#pragma once
// The root of a UI: a reference area (1080 x 1920) scaled to the window. A wider window shows it
// whole and centred, between bars; a taller one (a modern phone) scales it by width and lets it
// grow in height, so what is anchored to the top or the bottom sits at the window's edge.
// Canvases draw by sort order, the higher on top, and the one on top is hit first.
#include <cstdint>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

struct CanvasFit {
    float scale = 1.0f;
    Vec2 offset;  // window pixels of the reference area's top left
    Vec2 area;    // the laid-out area in reference pixels: the reference, taller in a tall window
    [[nodiscard]] Vec2 ToScreen(Vec2 reference) const { return offset + reference * scale; }
    [[nodiscard]] Vec2 ToReference(Vec2 screen) const { return (screen - offset) / scale; }
};

CanvasFit FitCanvas(Vec2 reference, Vec2 window);

class Canvas : public Component {
  public:
    ~Canvas() override;
    Vec2 referenceSize{1080.0f, 1920.0f};
    int sortOrder = 0;
    /// Set by the layout pass.
    CanvasFit fit;

    void OnCreate() override;
    void OnDestroyed() override;

    /// The canvases of an engine from their creation to their destruction, in no set order: the
    /// UI finds them here instead of among every object.
    static void Registered(const Engine& engine, std::vector<Canvas*>& out);
    /// Changes whenever a canvas comes or goes, in any engine.
    [[nodiscard]] static uint64_t RegistryVersion();

  private:
    void Unregister();
    const Engine* engine_ = nullptr;  // set while registered
};

}  // namespace engine::ui
