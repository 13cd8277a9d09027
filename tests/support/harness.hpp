#pragma once
// Runs the real app for a test: headless, at a chosen window size, on a manual clock, with a seed
// and a data folder of the test's own. Everything a player does goes in as queued pointer events,
// keys and text at window pixels, so the UI, the gestures and the game see what they would see
// on a phone. Time moves only when the test says so, in whole frames of 1/60 s.
//
//     support::Harness game({.configure = content::ConfigureGame});
//     game.Press("Play");                  // fails the test if "Play" is covered or off-screen
//     game.WaitForScene("Levels");
//     game.Screenshot("levels");
//
// One launch is one process (the game keeps much in statics). A test that launches twice on the
// same data folder runs each launch through RunLaunches.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/app.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/math.hpp"
#include "services/common/faults.hpp"

namespace engine {
class Engine;
class Object;
namespace ui {
class CanvasSystem;
class EventSystem;
}  // namespace ui
}  // namespace engine

namespace support {

using engine::Vec2;
using Where = std::source_location;

struct LaunchOptions {
    int width = 540;  // window pixels
    int height = 960;
    uint64_t seed = 1;
    /// The data folder; empty: a fresh one for this test, removed after it unless it failed.
    std::filesystem::path dataFolder;
    /// Adds the systems, registers the scenes and loads the first (the game's ConfigureGame).
    std::function<void(engine::Engine&)> configure;
    /// Makes the services slow, failing or out of order; a configuration reads it from Faults().
    services::ServiceFaults faults;
    /// Frames run after configuring, so that the first scene is built and laid out.
    int settleFrames = 2;
};

class Harness {
  public:
    explicit Harness(LaunchOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// The harness running in this process, or nullptr (a configuration may ask for its faults).
    static Harness* Current();

    engine::App& App() { return *app_; }
    engine::Engine& Engine();
    engine::Input& Input();
    engine::ui::CanvasSystem& Canvases();
    engine::ui::EventSystem& Events();
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    [[nodiscard]] const services::ServiceFaults& Faults() const { return options_.faults; }
    [[nodiscard]] const LaunchOptions& Options() const { return options_; }
    [[nodiscard]] Vec2 WindowSize() const;
    /// Whether the game asked to quit (frames no longer run).
    [[nodiscard]] bool Quit() const { return quit_; }

    // Time: each frame advances the clock by exactly 1/60 s.
    void Frames(int count = 1);
    /// As many whole frames as fit in the time (at least one for any time above zero).
    void Seconds(double seconds);

    // Fingers, in window pixels. The mouse is finger 0; touches are 1 and up.
    void Down(Vec2 at, int finger = 0);
    void Move(Vec2 to, int finger = 0);
    void Up(Vec2 at, int finger = 0);
    void Cancel(int finger = 0);
    /// Press and release a frame apart.
    void Tap(Vec2 at, int finger = 0);
    /// Press, hold for the time, release.
    void Hold(Vec2 at, double seconds, int finger = 0);
    /// Press, move in equal steps over the frames, release at once: a quick flick.
    void Swipe(Vec2 from, Vec2 to, int frames = 6, int finger = 0);
    /// Press, move over the frames, rest there a few frames, release: nothing flies on.
    void Drag(Vec2 from, Vec2 to, int frames = 20, int finger = 0);
    /// Two fingers about a centre, from one distance apart to another, side by side.
    void Pinch(Vec2 centre, float fromDistance, float toDistance, int frames = 10);
    /// Wheel steps at a point (positive away from the user), with the mouse moved there first.
    void Wheel(Vec2 at, float steps);
    void Type(const std::string& utf8);
    void PressKey(engine::Key key);
    /// The back key (Escape on the desktop).
    void Back() { PressKey(engine::Key::Back); }

    // The same in world units, through the main camera.
    [[nodiscard]] Vec2 ScreenOf(Vec2 world, Where where = Where::current());
    [[nodiscard]] Vec2 WorldOf(Vec2 screen, Where where = Where::current());
    void TapWorld(Vec2 world, Where where = Where::current());
    void HoldWorld(Vec2 world, double seconds, Where where = Where::current());
    void SwipeWorld(Vec2 from, Vec2 to, int frames = 6, Where where = Where::current());
    void DragWorld(Vec2 from, Vec2 to, int frames = 20, Where where = Where::current());

    // The UI, by object name.
    /// The active object of this name that is a button or a raycast target, else the active
    /// button whose label shows this text, or nullptr.
    [[nodiscard]] engine::Object* FindUi(std::string_view name);
    /// Why a press on the named object would not reach it (absent, inactive, not laid out,
    /// off-screen, clipped, covered, not interactable), or empty when it would.
    [[nodiscard]] std::string CannotPress(std::string_view name);
    /// The centre of the named object's rectangle in window pixels (it must be laid out).
    [[nodiscard]] Vec2 CentreOf(std::string_view name, Where where = Where::current());
    /// Taps the centre of the named object after checking it is the topmost target there. Fails
    /// the test (not fatally) and taps nothing when it is not; returns whether it tapped.
    bool Press(std::string_view name, Where where = Where::current());
    /// Presses the named object and drags from its centre by an offset (a drag in a list).
    bool DragFrom(std::string_view name, Vec2 by, int frames = 20, Where where = Where::current());

    // Waiting.
    /// Runs frames until the condition holds (it is checked before each). Fails the test with the
    /// description, the frames waited and the scene when it does not hold within the limit.
    bool WaitUntil(const std::function<bool()>& condition, int maxFrames = 600, std::string_view what = {},
                   Where where = Where::current());
    /// Waits for the scene to take over, then runs one frame so that it is laid out and drawn.
    bool WaitForScene(int index, int maxFrames = 600, Where where = Where::current());
    bool WaitForScene(std::string_view name, int maxFrames = 600, Where where = Where::current());
    bool WaitForObject(std::string_view name, int maxFrames = 600, Where where = Where::current());

    /// Writes the current frame to <build>/screenshots/<suite>/<test>/<name>.png; returns the path.
    std::filesystem::path Screenshot(std::string_view name, Where where = Where::current());

  private:
    void Send(engine::RawPointer::Kind kind, Vec2 at, int finger);
    engine::Object* Find(std::string_view name, bool activeOnly);

    LaunchOptions options_;
    bool ownsFolder_ = false;
    bool quit_ = false;
    engine::ManualClock clock_;
    std::unique_ptr<engine::App> app_;
};

/// A fresh, empty data folder named after the running test.
std::filesystem::path FreshDataFolder();
/// Where screenshots of the running test go (made on first use).
std::filesystem::path ScreenshotFolder();

/// Launches the app once per body, each in a process of its own and all on one data folder
/// (a fresh one unless the options name one), and runs the body on it: a relaunch sees what
/// the launch before it wrote. The folder is removed at the end unless the test failed.
void RunLaunches(LaunchOptions options, const std::vector<std::function<void(Harness&)>>& launches);

}  // namespace support
