/*
 * Runs the app without a window on a clock that moves only when Frames ticks it, so a test decides
 * how much time passes. Gestures are queued as input events and take effect in the frames they
 * run; named presses first look the object up and check that a finger at its centre would reach
 * it. Problems become non-fatal test failures, those of the lookups and waits at the calling
 * test's line. The data folder, preferences, log setting and current harness are shared by the
 * whole process, so one process should hold one launch, and RunLaunches gives each launch its own
 * process over a common data folder.
 */
#include "support/harness.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/device/paths.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "support/separate_process.hpp"

namespace support {
namespace {

using engine::RawPointer;
using Kind = RawPointer::Kind;

// The harness launched last, or null. It does not own the harness; the constructor sets it and the
// destructor clears it.
Harness* g_current = nullptr;

// Records the failure at the test's own line instead of in this file. It is not fatal, so the
// caller must still return something and the test goes on.
void Fail(const Where& where, const std::string& message) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message;
}

// Parameterised tests carry a slash in their names, which would split a folder name in two: with
// '.' as separator, "Suite" and "Case/0" give "Suite.Case-0". Outside a running test there is no
// info to name.
std::string TestName(char separator) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "no-test";
    std::string name = fmt::format("{}{}{}", info->test_suite_name(), separator, info->name());
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    return name;
}

// The object's names from the root down, to tell apart objects of the same name.
std::string PathOf(const engine::Object& object) {
    std::string path = object.name;
    // Each parent is put in front, so a button in a panel reads "Canvas/Panel/button".
    for (const engine::Object* o = object.Parent(); o; o = o->Parent()) path = o->name + "/" + path;
    return path;
}

// Whether the object itself can take a touch: it is a button or has a graphic that raycasts may
// hit. Find uses this to pass over mere decoration that shares the wanted name.
bool IsTarget(const engine::Object& object) {
    if (object.Get<engine::ui::Button>()) return true;
    for (auto* g : object.GetAll<engine::ui::Graphic>()) {
        if (g->raycastTarget) return true;
    }
    return false;
}

std::string Describe(const engine::Rect& r) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} x {:.0f}", r.x, r.y, r.w, r.h);
}

}  // namespace

// The process id keeps apart test processes that run side by side, and the counter keeps apart
// launches within one process.
std::filesystem::path FreshDataFolder() {
    static std::atomic<int> count{0};
    auto folder = std::filesystem::temp_directory_path() /
                  fmt::format("bopvex-{}-{}-{}", TestName('.'), getpid(), count++);
    // Process ids are reused and folders of failed tests are kept, so an old folder of this name
    // may exist. Its content must not leak into the new launch.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The path depends on the test's name alone, so another run of the test writes over its earlier
// pictures.
std::filesystem::path ScreenshotFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = BOPVEX_SCREENSHOT_DIR;
    folder /= info ? info->test_suite_name() : "no-suite";
    std::string test = info ? info->name() : "no-test";
    for (char& c : test) {
        if (c == '/') c = '-';
    }
    folder /= test;
    std::filesystem::create_directories(folder);
    return folder;
}

Harness* Harness::Current() {
    return g_current;
}

Harness::Harness(LaunchOptions options) : options_(std::move(options)) {
    if (g_current) {
        ADD_FAILURE() << "a second launch in one process: run each launch through RunLaunches";
    }
    if (options_.dataFolder.empty()) {
        options_.dataFolder = FreshDataFolder();
        ownsFolder_ = true;
    }
    std::filesystem::create_directories(options_.dataFolder);
    // Set before the app is built and configured, so that preferences read during the launch come
    // from this launch's folder.
    engine::paths::SetDataFolder(options_.dataFolder);
    engine::log::SetQuiet(true);

    engine::AppOptions app;
    app.headless = true;
    app.width = options_.width;
    app.height = options_.height;
    app.vsync = false;
    // The app takes its time from this clock instead of the real one, so a slow machine does not
    // change what a frame sees.
    app.clock = clock_.Function();
    app_ = std::make_unique<engine::App>(app);
    g_current = this;
    // Seeded before the configure hook and the first frame, so that random choices made in either
    // repeat with the same seed.
    app_->GetEngine().GetRandom().Seed(options_.seed);
    // An exception leaving the constructor would skip the destructor, and g_current would point to
    // a destroyed harness. Caught here, it becomes a test failure and the clean-up still runs.
    try {
        if (options_.configure) options_.configure(app_->GetEngine());
        Frames(options_.settleFrames);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the launch threw: " << e.what();
    }
}

Harness::~Harness() {
    // The order matters: the app goes first, while preferences can still take what its shutdown
    // sets; then they are written, while the folder still exists; the folder goes last.
    app_.reset();
    // The launch's preferences are written now, as a game that quits writes them, and not at the
    // process's exit, when the data folder may be gone and would be made again.
    engine::Preferences::CloseShared();
    // A second harness may have taken the place since, and must not be cleared by the first one's
    // end.
    if (g_current == this) g_current = nullptr;
    engine::log::SetQuiet(false);
    // A folder given by the caller stays, which is how one launch leaves its saved data to the
    // next.
    if (!ownsFolder_) return;
    if (::testing::Test::HasFailure()) {
        std::printf("the launch's data folder is kept at %s\n", options_.dataFolder.c_str());
        return;
    }
    // With an error_code the removal reports a failure here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataFolder, ignored);
}

engine::Engine& Harness::Engine() {
    return app_->GetEngine();
}
engine::Input& Harness::Input() {
    return app_->GetInput();
}
engine::ui::CanvasSystem& Harness::Canvases() {
    return app_->GetCanvases();
}
engine::ui::EventSystem& Harness::Events() {
    return app_->GetEvents();
}
Vec2 Harness::WindowSize() const {
    return app_->GetRenderer().OutputSize();
}

// Time.

void Harness::Frames(int count) {
    // Once the app has quit, this and later calls run no more frames, so a gesture or wait after
    // the end cannot tick a finished app.
    for (int i = 0; i < count && !quit_; ++i) {
        // Time moves before the tick, so each tick sees exactly one frame's length gone by.
        clock_.Advance(engine::App::kFrame);
        quit_ = !app_->Tick();
    }
}

void Harness::Seconds(double seconds) {
    if (seconds <= 0) return;
    Frames(std::max(1, static_cast<int>(std::lround(seconds / engine::App::kFrame))));
}

// Fingers.

void Harness::Send(Kind kind, Vec2 at, int finger) {
    // Only queues the event; it is handled when the next frame runs. Pinch and Wheel use this to
    // put several events into one frame.
    Input().Queue({kind, finger, at, 0.0f});
}

void Harness::Down(Vec2 at, int finger) {
    Send(Kind::Down, at, finger);
    Frames(1);
}
void Harness::Move(Vec2 to, int finger) {
    Send(Kind::Move, to, finger);
    Frames(1);
}
void Harness::Up(Vec2 at, int finger) {
    Send(Kind::Up, at, finger);
    Frames(1);
}
void Harness::Cancel(int finger) {
    // A cancel has no place of its own, so it is sent at the pointer's present position.
    Send(Kind::Cancel, Input().PointerPosition(), finger);
    Frames(1);
}

void Harness::Tap(Vec2 at, int finger) {
    Down(at, finger);
    Up(at, finger);
}

// The finger rests for `seconds` on top of the frame that Down runs. With zero seconds this is the
// same as Tap.
void Harness::Hold(Vec2 at, double seconds, int finger) {
    Down(at, finger);
    Seconds(seconds);
    Up(at, finger);
}

// The finger leaves while still moving, so whatever follows it keeps its speed. With 4 frames from
// x = 0 to 100 it moves to 25, 50, 75 and 100, and with the press and the release the gesture
// takes 6 frames.
void Harness::Swipe(Vec2 from, Vec2 to, int frames, int finger) {
    frames = std::max(1, frames);
    Down(from, finger);
    for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, static_cast<float>(i) / frames), finger);
    Up(to, finger);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames, int finger) {
    // At least one step, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    Down(from, finger);
    for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, static_cast<float>(i) / frames), finger);
    for (int i = 0; i < 6; ++i) Move(to, finger);  // rest: whatever follows the finger slows to a stop
    Up(to, finger);
}

// Both fingers act in the same frame, so the events are queued with Send; Down, Move and Up would
// each run a frame of their own. The fingers lie level on either side of the centre: from distance
// 100 to 200 in 2 frames, each stands 50, then 75, then 100 away from it.
void Harness::Pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    frames = std::max(1, frames);
    auto apart = [&](float distance) { return Vec2{distance * 0.5f, 0.0f}; };
    Send(Kind::Down, centre - apart(fromDistance), 1);
    Send(Kind::Down, centre + apart(fromDistance), 2);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        const float d = engine::Lerp(fromDistance, toDistance, static_cast<float>(i) / frames);
        Send(Kind::Move, centre - apart(d), 1);
        Send(Kind::Move, centre + apart(d), 2);
        Frames(1);
    }
    Send(Kind::Up, centre - apart(toDistance), 1);
    Send(Kind::Up, centre + apart(toDistance), 2);
    Frames(1);
}

void Harness::Wheel(Vec2 at, float steps) {
    // The move comes first in the same frame, so that the pointer is already at the place when the
    // wheel turns.
    Send(Kind::Move, at, 0);
    Input().Queue({Kind::Wheel, 0, at, steps});
    Frames(1);
}

void Harness::Type(const std::string& utf8) {
    Input().QueueText(utf8);
    Frames(1);
}

void Harness::PressKey(engine::Key key) {
    Input().QueueKey(key);
    Frames(1);
}

// World units.

Vec2 Harness::ScreenOf(Vec2 world, Where where) {
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera the failure is recorded at the caller's line and a default point is
    // returned.
    if (!camera) {
        Fail(where, "no camera is enabled, so world positions have no place on the screen");
        return {};
    }
    return camera->WorldToScreen(world);
}

Vec2 Harness::WorldOf(Vec2 screen, Where where) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        Fail(where, "no camera is enabled, so screen positions have no place in the world");
        return {};
    }
    return camera->ScreenToWorld(screen);
}

void Harness::TapWorld(Vec2 world, Where where) {
    Tap(ScreenOf(world, where));
}
void Harness::HoldWorld(Vec2 world, double seconds, Where where) {
    Hold(ScreenOf(world, where), seconds);
}
void Harness::SwipeWorld(Vec2 from, Vec2 to, int frames, Where where) {
    // Both ends are converted before the first frame runs, so a camera that moves during the
    // gesture does not bend the finger's path.
    Swipe(ScreenOf(from, where), ScreenOf(to, where), frames);
}
void Harness::DragWorld(Vec2 from, Vec2 to, int frames, Where where) {
    Drag(ScreenOf(from, where), ScreenOf(to, where), frames);
}

// The UI.

engine::Object* Harness::Find(std::string_view name, bool activeOnly) {
    // By the object's name, else a button by the text of its label (the kit names its buttons
    // "button"); an active one first.
    auto labelled = [name](const engine::Object& o) {
        // The text must match exactly, and any text below the button will do.
        if (!o.Get<engine::ui::Button>()) return false;
        std::vector<engine::ui::Text*> texts;
        o.CollectInChildren(texts);
        return std::any_of(texts.begin(), texts.end(), [name](auto* t) { return t->text == name; });
    };
    // Of several shown ones, the one a finger would reach: the one on top at its own centre.
    auto onTop = [this](engine::Object& o) {
        return Canvases().Raycast(o.Get<engine::ui::RectTransform>()->ScreenRect().Center()) == &o;
    };
    // Only objects with a RectTransform are searched, so the callers may use that component of the
    // result without a check.
    const auto rects = Engine().FindComponents<engine::ui::RectTransform>();
    // A hidden object of the name does not shadow a shown button with that label.
    engine::Object* inactive = nullptr;
    // The first pass goes by object name, the second by button label. A shown match by name ends
    // the search before labels are tried, even if something covers it.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Object* shown = nullptr;
        for (auto* rect : rects) {
            engine::Object& o = rect->GetObject();
            if (pass == 0 ? (o.name != name || !IsTarget(o)) : !labelled(o)) continue;
            if (o.ActiveInHierarchy()) {
                if (onTop(o)) return &o;
                // Kept for when no match is on top: CannotPress can then name what covers the
                // object, instead of saying that there is none.
                if (!shown) shown = &o;
            } else if (!inactive) {
                inactive = &o;
            }
        }
        if (shown) return shown;
    }
    return activeOnly ? nullptr : inactive;
}

engine::Object* Harness::FindUi(std::string_view name) {
    return Find(name, true);
}

// Gives the first reason why a finger could not press the object, or an empty string if it could.
// The checks go from the general to the particular, so that an object outside the window is
// reported as such and not as covered.
std::string Harness::CannotPress(std::string_view name) {
    engine::Object* object = Find(name, false);
    if (!object) return fmt::format("there is no UI object named \"{}\"", name);
    const std::string path = PathOf(*object);
    if (!object->ActiveInHierarchy()) return fmt::format("\"{}\" is inactive", path);
    auto* rect = object->Get<engine::ui::RectTransform>();
    const engine::Rect r = rect->ScreenRect();
    if (r.w <= 0 || r.h <= 0)
        return fmt::format("\"{}\" has no area on the screen (not laid out yet?)", path);
    const Vec2 centre = r.Center();
    const Vec2 window = WindowSize();
    // The far edges are outside: in a window 1280 wide, a centre at x = 1279 is on the screen and
    // one at 1280 is not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= window.x || centre.y >= window.y) {
        return fmt::format("\"{}\" is off-screen: its rectangle is {} in a {:.0f} x {:.0f} window", path,
                           Describe(r), window.x, window.y);
    }
    // Tested before the raycast, so that an object scrolled out of its view gets this reason and
    // not one about what lies at that point.
    if (!rect->ScreenClip().Contains(centre)) {
        return fmt::format("\"{}\" is clipped out of view: its rectangle is {}, its view {}", path,
                           Describe(r), Describe(rect->ScreenClip()));
    }
    engine::Object* top = Canvases().Raycast(centre);
    if (top != object) {
        if (!top) return fmt::format("nothing that takes touches is at the centre of \"{}\"", path);
        return fmt::format("\"{}\" is covered by \"{}\" at ({:.0f}, {:.0f})", path, PathOf(*top), centre.x,
                           centre.y);
    }
    // Only a button can be non-interactable here; another object that takes touches passes once it
    // is on top.
    if (auto* button = object->Get<engine::ui::Button>(); button && !button->Interactable())
        return fmt::format("\"{}\" is not interactable", path);
    return {};
}

// Hidden objects count too, so this gives a place even for something that cannot be pressed. Press
// and DragFrom ask CannotPress first.
Vec2 Harness::CentreOf(std::string_view name, Where where) {
    engine::Object* object = Find(name, false);
    if (!object) {
        Fail(where, fmt::format("there is no UI object named \"{}\"", name));
        return {};
    }
    return object->Get<engine::ui::RectTransform>()->ScreenRect().Center();
}

bool Harness::Press(std::string_view name, Where where) {
    if (std::string why = CannotPress(name); !why.empty()) {
        Fail(where, fmt::format("cannot press \"{}\": {}", name, why));
        return false;
    }
    // No frame has run since the check, so the lookup by name finds the same object in the same
    // place.
    Tap(CentreOf(name, where));
    return true;
}

bool Harness::DragFrom(std::string_view name, Vec2 by, int frames, Where where) {
    if (std::string why = CannotPress(name); !why.empty()) {
        Fail(where, fmt::format("cannot drag \"{}\": {}", name, why));
        return false;
    }
    const Vec2 from = CentreOf(name, where);
    Drag(from, from + by, frames);
    return true;
}

// Waiting.

bool Harness::WaitUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what,
                        Where where) {
    // The condition is tested before each frame and once more after the last: with maxFrames 3
    // there are up to four tests and three frames, and with 0 a single test. A game that quits
    // ends the wait early, as no frame would change anything.
    for (int waited = 0;; ++waited) {
        if (condition()) return true;
        if (waited >= maxFrames || quit_) {
            Fail(where,
                 fmt::format("waited {} frames ({:.1f} s) for {}{}; the scene is \"{}\" ({})", waited,
                             waited * engine::App::kFrame, what.empty() ? "the condition" : what,
                             quit_ ? " but the game quit" : "", Engine().SceneName(), Engine().SceneIndex()));
            return false;
        }
        Frames(1);
    }
}

bool Harness::WaitForScene(int index, int maxFrames, Where where) {
    const bool came = WaitUntil([&] { return Engine().SceneIndex() == index; }, maxFrames,
                                fmt::format("scene {}", index), where);
    if (came) Frames(1);  // a scene takes over at the end of a frame: let it be laid out and drawn once
    return came;
}

bool Harness::WaitForScene(std::string_view name, int maxFrames, Where where) {
    const bool came = WaitUntil([&] { return Engine().SceneName() == name; }, maxFrames,
                                fmt::format("scene \"{}\"", name), where);
    if (came) Frames(1);
    return came;
}

bool Harness::WaitForObject(std::string_view name, int maxFrames, Where where) {
    return WaitUntil(
        [&] {
            // This asks the engine for the object's name only; button labels, which Find also
            // accepts, do not count.
            engine::Object* o = Engine().Find(name);
            return o && o->ActiveInHierarchy();
        },
        maxFrames, fmt::format("an active object named \"{}\"", name), where);
}

std::filesystem::path Harness::Screenshot(std::string_view name, Where where) {
    auto file = ScreenshotFolder() / (std::string(name) + ".png");
    // A failed write is recorded, but the path is returned all the same.
    if (!app_->GetRenderer().Capture(file.string())) Fail(where, "could not write " + file.string());
    return file;
}

// Runs the launches one after the other over the same data folder, so that a later one finds what
// an earlier one saved.
void RunLaunches(LaunchOptions options, const std::vector<std::function<void(Harness&)>>& launches) {
    const bool fresh = options.dataFolder.empty();
    // Chosen here and not by the first Harness, which would own the folder and delete it at its
    // end, before the next launch could use it.
    if (fresh) options.dataFolder = FreshDataFolder();
    for (size_t i = 0; i < launches.size(); ++i) {
        SCOPED_TRACE(fmt::format("launch {} of {}", i + 1, launches.size()));
        RunInSeparateProcess([&] {
            Harness harness(options);
            launches[i](harness);
        });
        // Later launches build on what the earlier ones stored, so their results would mean little
        // after a failure.
        if (::testing::Test::HasFailure()) break;
    }
    if (!fresh) return;
    if (::testing::Test::HasFailure()) {
        std::printf("the launches' data folder is kept at %s\n", options.dataFolder.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

}  // namespace support
