/*
 * Opens one SDL window, shrunk to the first display's usable area when it would not fit, and
 * destroys it with the object. The constructor starts SDL's video subsystem if nothing else has,
 * so the clipboard helper, which needs video running, works from then on.
 */
#include "engine/device/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/device/paths.hpp"
#include "engine/device/platform.hpp"
#include "engine/scene/log.hpp"

namespace engine {
namespace {

// The desktop's icon for the window, drawn from the same picture the installed entry uses.
void SetIcon(SDL_Window* window, const std::string& asset) {
    auto path = paths::FindAsset(asset);
    if (path.empty()) return;
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (rw) SDL_RWclose(rw);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon's pixels, so the surface can go at once.
    SDL_FreeSurface(icon);
}

}  // namespace

Window::Window(const Options& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    }
    int w = options.width, h = options.height;
    SDL_Rect usable{};
    // If the query fails, the requested size stands. With 540x960 asked and 1366x728 usable, fit
    // is 728 * 0.92 / 960, about 0.698, giving 376x669.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // Leave room for the title bar; keep the aspect.
        float fit = std::min(1.0f, std::min(static_cast<float>(usable.h) * 0.92f / static_cast<float>(h),
                                            static_cast<float>(usable.w) / static_cast<float>(w)));
        w = static_cast<int>(static_cast<float>(w) * fit);
        h = static_cast<int>(static_cast<float>(h) * fit);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SetIcon(window_, options.icon);
    log::Info("window {}x{} points, {}x pixels", w, h, PixelScale());
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

float Window::PixelScale() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // A renderer's own output size replaces the drawable size; during construction the window has
    // no renderer yet.
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &pw, &ph);
    return w > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

namespace platform {

bool CopyToClipboard(const std::string& text) {
    // The clipboard belongs to the window system: without a window there is none to take it.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform

}  // namespace engine
