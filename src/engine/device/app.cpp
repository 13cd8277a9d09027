#include "engine/device/app.hpp"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/device/paths.hpp"
#include "engine/device/platform.hpp"
#include "engine/device/window.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {
namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Back;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_DELETE:
            key = Key::Delete;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_HOME:
            key = Key::Home;
            return true;
        case SDLK_END:
            key = Key::End;
            return true;
        case SDLK_TAB:
            key = Key::Tab;
            return true;
        default:
            return false;
    }
}
}  // namespace

// Touch fingers get small ids from 1 up; the mouse is finger 0.
struct App::Fingers {
    std::map<SDL_FingerID, int> ids;
    int Id(SDL_FingerID f) {
        auto it = ids.find(f);
        if (it != ids.end()) return it->second;
        int next = 1;
        for (bool taken = true; taken; ++next) {
            taken = false;
            for (auto& [k, v] : ids) taken = taken || v == next;
            if (!taken) break;
        }
        ids[f] = next;
        return next;
    }
    Vec2 mouse;
    bool mouseDown = false;
};

App::App(AppOptions options) : options_(std::move(options)), fingers_(std::make_unique<Fingers>()) {
    if (!options_.clock) options_.clock = SteadySeconds;
#ifdef __GLIBC__
    // Rasters, textures and atlas pages of a megabyte or more are mapped each by itself, so that
    // letting one go gives its memory back. By default the allocator raises this bound to the
    // largest block freed so far, after which such blocks land in the heap and a freed one
    // stays resident between live ones: 10 MB more at the peak of a run through the levels.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    log::SetFile((paths::DataFolder() / "log.txt").string());
    engine_ = std::make_unique<Engine>();
    input_ = &engine_->AddSystem<Input>();
    events_ = &engine_->AddSystem<ui::EventSystem>();  // after Input: it routes this frame's events
    if (options_.headless) {
        renderer_ = &engine_->AddSystem<Renderer>(options_.width, options_.height);
    } else {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        window_ = std::make_unique<Window>(Window::Options{options_.title, options_.width, options_.height});
        renderer_ = &engine_->AddSystem<Renderer>(window_->Native(), options_.vsync);
        // The platform's text input (an on-screen keyboard) is on while a field has the focus.
        SDL_StopTextInput();
        events_->onTextInput.SubscribeForever(
            [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    }
    canvases_ = &engine_->AddSystem<ui::CanvasSystem>();
    canvases_->AttachTo(*renderer_);
}

App::~App() {
    engine_.reset();
    window_.reset();
    if (!options_.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

void FollowWindowSize(Vec2 pixels) {
    // The screen the game is told of is the window's drawable area, also after a resize.
    platform::Screen screen = platform::GetScreen();
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    if (w <= 0 || h <= 0 || (screen.width == w && screen.height == h)) return;
    screen.width = w;
    screen.height = h;
    screen.safeArea = {0, 0, pixels.x, pixels.y};
    platform::SetScreen(screen);
}

}  // namespace

void App::PumpEvents() {
    if (!window_) return;
    // Events come in window points; the engine works in drawable pixels.
    float scale = window_->PixelScale();
    Vec2 out = renderer_->OutputSize();
    FollowWindowSize(out);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitting_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        input_->CancelAll();
                        fingers_->mouseDown = false;
                        if (!paused_) engine_->SetAppPaused(paused_ = true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        if (paused_) engine_->SetAppPaused(paused_ = false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                fingers_->mouse = {static_cast<float>(e.button.x) * scale,
                                   static_cast<float>(e.button.y) * scale};
                fingers_->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                input_->Queue({fingers_->mouseDown ? RawPointer::Kind::Down : RawPointer::Kind::Up, 0,
                               fingers_->mouse});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                fingers_->mouse = {static_cast<float>(e.motion.x) * scale,
                                   static_cast<float>(e.motion.y) * scale};
                input_->Queue({RawPointer::Kind::Move, 0, fingers_->mouse});
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                input_->Queue({RawPointer::Kind::Wheel, 0, fingers_->mouse, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vec2 p{e.tfinger.x * out.x, e.tfinger.y * out.y};
                int id = fingers_->Id(e.tfinger.fingerId);
                auto kind = e.type == SDL_FINGERDOWN ? RawPointer::Kind::Down
                            : e.type == SDL_FINGERUP ? RawPointer::Kind::Up
                                                     : RawPointer::Kind::Move;
                input_->Queue({kind, id, p});
                if (e.type == SDL_FINGERUP) fingers_->ids.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN: {
                if (e.key.keysym.sym == SDLK_F12) {
                    // A screenshot of the frame, for bug reports and the store's pictures. It is
                    // written aside and renamed, so that whoever waits for the file never reads
                    // half a picture.
                    auto file = paths::DataFolder() / "capture.png";
                    auto part = paths::DataFolder() / "capture.part.png";
                    std::error_code error;
                    if (!renderer_->Capture(part.string())) break;
                    std::filesystem::rename(part, file, error);
                    if (error) {
                        log::Warning("cannot keep the capture: {}", error.message());
                    } else {
                        log::Info("captured the frame to {}", file.string());
                    }
                    break;
                }
                Key key;
                if (KeyOf(e.key.keysym.sym, key)) input_->QueueKey(key);
                break;
            }
            case SDL_TEXTINPUT:
                input_->QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void App::Step(double seconds) {
    PumpEvents();
    engine_->RunFrame(seconds);
}

bool App::Tick() {
    double now = options_.clock();
    if (last_ < 0) last_ = now - kFrame;
    double elapsed = now - last_;
    if (!options_.headless && elapsed < kFrame - 0.0005) {
        // Faster than 60 a second (no vsync, or a faster screen): wait out the rest.
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - elapsed));
        now = options_.clock();
        elapsed = now - last_;
    }
    last_ = now;
    Step(elapsed);
    if (quitting_ || engine_->QuitRequested()) {
        engine_->Quit();
        return false;
    }
    return true;
}

int App::Run() {
    while (Tick()) {
    }
    return 0;
}

}  // namespace engine
