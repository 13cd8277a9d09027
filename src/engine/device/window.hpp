#pragma once
// The game's window: portrait, resizable, sized to fit the desktop, drawn at the display's full
// pixel density. Positions the engine sees are drawable pixels, not the desktop's points.
#include <memory>
#include <string>

#include "engine/scene/math.hpp"

struct SDL_Window;

namespace engine {

class Window {
  public:
    struct Options {
        std::string title = "Bopvex";
        int width = 540;  // logical size, scaled down when the desktop is smaller
        int height = 960;
        std::string icon = "icon.svg";  // an SVG asset; no icon when it is missing
    };
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* Native() const { return window_; }
    /// Drawable pixels per window point (2 on a typical high-density display).
    [[nodiscard]] float PixelScale() const;

  private:
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
