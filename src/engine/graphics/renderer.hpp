#pragma once
// Draws the frame. Finds what the cameras see (also when nothing is drawn: visibility is game
// state), sorts it, has it fill a DrawList, lets the UI paint over it and sends the lists to an
// SDL renderer in few batches. The same code draws into a window (accelerated when there is a
// GPU, else in software) or, headless, into an offscreen surface in software.
//
// It is the texture store: sprites are rasterised into atlas pages when first needed.
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/scene/engine.hpp"

struct SDL_Window;

namespace engine {

class Renderer : public System, public TextureStore {
  public:
    /// Draws into a window (made by the platform layer).
    explicit Renderer(SDL_Window* window, bool vsync = true);
    /// Headless: draws in software into an offscreen surface of this size.
    Renderer(int width, int height);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void OnDraw(Engine& engine) override;
    /// A scene load: what the new scene has not drawn once it has settled is let go.
    void OnSceneUnloaded(Engine& engine) override;

    /// Headless runs may skip drawing and only work out visibility.
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    /// Something painted over the world each frame, lower order first (the UI canvas).
    using Painter = std::function<void(DrawList&)>;
    void AddPainter(const void* owner, int order, Painter paint);
    void RemovePainter(const void* owner);

    /// Writes the current frame to a PNG file; false (logged) when it cannot.
    bool Capture(const std::string& pngPath);
    /// The current frame's pixels as straight RGBA, row by row.
    bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height);

    /// The size of the drawing surface in pixels (the window's drawable size).
    [[nodiscard]] Vec2 OutputSize() const;
    /// The portrait part of the surface the game's view covers.
    [[nodiscard]] Rect GameViewport() const;
    [[nodiscard]] bool Accelerated() const;
    [[nodiscard]] std::string DriverName() const;
    /// Drawn around the game's view when the window is wide.
    Color letterbox = Color::Hex(0x0b0f1e);

    struct FrameStats {
        int drawCalls = 0;
        size_t triangles = 0;
        size_t drawn = 0;     // drawables that drew
        size_t scaled = 0;    // upright quads not at their texture's size (DrawList::ScaledQuads)
        size_t tested = 0;    // drawables whose bounds were compared against a view
        double buildMs = 0;   // visibility, sorting and filling the lists
        double renderMs = 0;  // sending the lists to the SDL renderer
    };
    [[nodiscard]] const FrameStats& Stats() const { return stats_; }

    // TextureStore.
    TextureRef Upload(const uint32_t* rgba, int width, int height) override;
    void Update(const TextureRef& texture, const uint32_t* rgba) override;
    void UpdateRect(const TextureRef& texture, int x, int y, int width, int height, const void* rgba,
                    int pitch) override;
    TextureRef Svg(const std::string& assetPath, int pixelWidth, int pixelHeight) override;
    TextureRef Png(const std::string& assetPath) override;
    /// The texture goes before the next frame is drawn: the current one may still show it.
    void Release(const TextureRef& texture) override;
    [[nodiscard]] bool Current(const TextureRef& texture) const override;
    /// The pixels of the textures held, four bytes each.
    [[nodiscard]] size_t TextureBytes() const;

  private:
    struct Impl;
    void Build(Engine& engine);
    void Render();
    std::unique_ptr<Impl> impl_;
    FrameStats stats_;
    bool drawing_ = true;
};

}  // namespace engine
