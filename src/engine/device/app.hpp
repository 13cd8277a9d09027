#pragma once
// Runs the game: the engine, the input, the UI's pointer router, the renderer with the UI
// painted over it, and (unless headless) the window and its events. Each Tick pumps the
// platform's events into Input, runs one frame for the time the clock says has passed and keeps
// to 60 frames a second. The test harness injects a clock (a ManualClock), or calls Step with the
// durations it wants.
//
// The systems it adds, in this order: Input, ui::EventSystem, Renderer, ui::CanvasSystem
// (attached to the renderer). The game adds its own after them and must not add these again.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Input;
class Renderer;
class Window;
namespace ui {
class CanvasSystem;
class EventSystem;
}  // namespace ui

struct AppOptions {
    bool headless = false;
    int width = 540;  // the window's logical size, or the headless surface's pixels
    int height = 960;
    bool vsync = true;
    std::string title = "Bopvex";
    /// Seconds on a steady clock; the real one when empty.
    std::function<double()> clock;
};

/// A clock that moves only when told: tests advance it by whole frames.
class ManualClock {
  public:
    [[nodiscard]] double Now() const { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    /// For AppOptions::clock; the clock must outlive the app.
    [[nodiscard]] std::function<double()> Function() const {
        return [this] { return now_; };
    }

  private:
    double now_ = 1000.0;
};

class App {
  public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& GetEngine() { return *engine_; }
    Input& GetInput() { return *input_; }
    Renderer& GetRenderer() { return *renderer_; }
    ui::CanvasSystem& GetCanvases() { return *canvases_; }
    ui::EventSystem& GetEvents() { return *events_; }
    [[nodiscard]] bool Headless() const { return options_.headless; }

    /// One frame by the clock, paced to 60 a second. False once the app is quitting.
    bool Tick();
    /// One frame of exactly this duration (the platform's events are pumped first).
    void Step(double seconds);
    /// F12 writes the current frame to capture.png in the data folder.
    /// Ticks until the window is closed or the game asks to quit; returns the exit code.
    int Run();

    static constexpr double kFrame = 1.0 / 60.0;

  private:
    void PumpEvents();
    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Window> window_;
    Input* input_ = nullptr;
    Renderer* renderer_ = nullptr;
    ui::CanvasSystem* canvases_ = nullptr;
    ui::EventSystem* events_ = nullptr;
    double last_ = -1;
    bool quitting_ = false;
    bool paused_ = false;
    struct Fingers;
    std::unique_ptr<Fingers> fingers_;
};

}  // namespace engine
