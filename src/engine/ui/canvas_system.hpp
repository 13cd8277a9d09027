#pragma once
// Lays out every canvas (in the layout phase) and draws them into one list (in the drawing
// phase), lowest sort order first. It also answers raycasts against what was laid out: the
// topmost raycast target under a point, within the clips of its masks.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/draw_list.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine {
class Renderer;
}

namespace engine::ui {

class CanvasSystem : public System {
  public:
    void SetWindowSize(Vec2 pixels) { window_ = pixels; }
    [[nodiscard]] Vec2 WindowSize() const { return window_; }
    void SetTextEngine(TextEngine* text) { text_ = text; }
    [[nodiscard]] TextEngine* GetTextEngine() const { return text_; }
    /// The store for sprites; the app's when not set.
    void SetTextureStore(TextureStore* store) { textures_ = store; }

    /// Paints the UI over the renderer's frame, at its output size, with its sprites and text.
    /// Until then (tests, tools) the UI draws into its own list.
    void AttachTo(Renderer& renderer, int order = 100);
    void Detach();

    /// What the UI drew this frame, in window pixels (when not attached to a renderer).
    [[nodiscard]] const DrawList& List() const { return list_; }

    /// The topmost raycast target under a window point (with the tag, when one is given).
    [[nodiscard]] Object* Raycast(Vec2 screen, std::string_view tag = {}) const;
    /// Every raycast target under the point, topmost first.
    [[nodiscard]] std::vector<Object*> RaycastAll(Vec2 screen) const;
    /// Window pixels per reference pixel of the topmost canvas.
    [[nodiscard]] float Scale() const { return scale_; }

    /// Lays out now (tests and tools call it; the frame does it in OnLayout).
    void Layout(Engine& engine);
    void Draw(Engine& engine);
    /// Draws every canvas into a list.
    void DrawInto(Engine& engine, DrawList& list);

    void OnLayout(Engine& engine) override { Layout(engine); }
    void OnDraw(Engine& engine) override { Draw(engine); }

  private:
    struct Mapping {
        float a = 1;
        Vec2 b;
    };
    void LayoutNode(Object& object, const Rect& parent, Mapping map, const Rect& clip, const CanvasFit& fit,
                    LayoutContext& context);
    void DrawNode(Object& object, DrawContext& context);
    /// The top-level canvases that draw, by sort order (scene order among equals). The canvases
    /// are taken from their registry, and again only when a canvas came or went: looking among
    /// the objects visits every one, and a large level has tens of thousands.
    const std::vector<Canvas*>& SortedCanvases(Engine& engine);
    std::vector<Canvas*> allCanvases_;
    uint64_t canvasesVersion_ = ~uint64_t{0};
    std::vector<Canvas*> sortedCanvases_;

    struct Target {
        Handle<Graphic> graphic;
        Rect screen, clip;
    };
    std::vector<Target> targets_;  // in drawing order
    DrawList list_;
    Vec2 window_{1080, 1920};
    TextEngine* text_ = nullptr;
    TextureStore* textures_ = nullptr;
    float scale_ = 1.0f;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<TextEngine> ownText_;
    // The painter given to the renderer asks this whether the system still exists.
    std::shared_ptr<CanvasSystem*> self_ = std::make_shared<CanvasSystem*>(this);
};

}  // namespace engine::ui
