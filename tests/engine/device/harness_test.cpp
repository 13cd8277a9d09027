// The harness on a small scene of its own: a menu with buttons (one covered by a panel, one off
// the screen, one inactive), a scrolling list of rows, a name field, a counter kept in the data
// folder, and a box in the world that a touch pushes with a little randomness.
#include "support/harness.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/device/paths.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace support {
namespace {

using namespace engine;
using namespace engine::ui;

// Pushes its body towards each new touch that is not on the UI, with a random kick.
struct Pusher : Component {
    // Reads the touches once a frame, as game code does, so the tests cover the whole way from a
    // synthetic finger to a moving body.
    void OnFrame() override {
        auto& input = *World().GetSystem<Input>();
        auto& events = *World().GetSystem<EventSystem>();
        auto* body = GetObject().Get<Rigidbody>();
        for (const Touch& t : input.Touches()) {
            // A finger pushes once, on the frame it lands; later frames of the same touch are
            // skipped, and so are touches that the UI takes.
            if (t.phase != TouchPhase::Began || events.IsPointerOverUI(t.fingerId)) continue;
            // Drawn from the engine's own generator, so the harness seed decides the kicks. Any
            // other source of chance would break the test that compares runs bit for bit.
            Random& random = World().GetRandom();
            const Vec2 toward = (Camera::Main()->ScreenToWorld(t.position) - body->Position()).Normalized();
            // The push has a strength of 4 whatever the distance, since the direction is
            // normalised. Values in braces are evaluated left to right, so the two draws keep
            // their order.
            body->AddImpulse(toward * 4.0f + Vec2{random.Range(-1.0f, 1.0f), random.Range(0.0f, 1.0f)});
        }
    }
};

// What the game would see of the fingers, the wheel and the keys, frame by frame.
struct InputLog : Component {
    // Holds its own list of touches, so an entry stays as it was when later frames change the
    // input.
    struct Frame {
        std::vector<Touch> touches;
        float wheel = 0;
    };
    // Grows by one entry a frame; tests clear it to mark where a gesture starts.
    std::vector<Frame> frames;
    void OnFrame() override {
        auto& input = *World().GetSystem<Input>();
        frames.push_back({input.Touches(), input.WheelThisFrame()});
    }
};

Object& Rectangle(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset, uint32_t rgb) {
    Object& o = World().CreateObject(std::move(name), &parent);
    o.Add<RectTransform>().At(anchor, size, offset);
    o.Add<Image>().color = Color::Hex(rgb);
    return o;
}

// Builds a button with a centred caption that shows its name. The handler keeps the pointer to the
// counter, so the counter must outlive the button.
Button& MakeButton(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset, int* clicks) {
    Object& o = Rectangle(parent, name, anchor, size, offset, 0xF6BF31);
    // The child is always called "label", and BuildMenu() relies on that name to change a caption.
    Object& label = World().CreateObject("label", &o);
    label.Add<RectTransform>().Stretch();
    auto& text = label.Add<Text>();
    text.text = name;
    text.color = Color::Hex(0x141a2e);
    text.horizontal = Align::Center;
    auto& button = o.Add<Button>();
    button.onClick.SubscribeForever([clicks] { ++*clicks; });
    return button;
}

struct Clicks {
    int play = 0, hidden = 0, far = 0, off = 0, go = 0;
    std::vector<int> rows;
};
// Global because the scene builder receives only the engine, while the tests need to read the
// counts afterwards.
Clicks g_clicks;

constexpr const char* kPlaysFile = "plays.txt";

void BuildMenu(Engine& engine) {
    // Each build of the menu starts the counts again, so clicks must be read before a test returns
    // to this scene.
    g_clicks = {};
    engine.CreateObject("Camera").Add<Camera>();
    Object& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -2});
    ground.Add<Rigidbody>(BodyType::Static);
    ground.Add<BoxCollider>(Vec2{20, 1});
    auto& floor = ground.Add<SpriteRenderer>("sprites/demo/stone.svg", Vec2{1, 1});
    floor.drawMode = DrawMode::Tiled;
    // The drawn area has the same measures as the collider, so the picture and the physics agree.
    floor.area = {20, 1};
    Object& box = engine.CreateObject("Box");
    box.Add<Rigidbody>().SetMass(1);
    box.Add<BoxCollider>(Vec2{1, 1});
    box.Add<Pusher>();
    box.Add<SpriteRenderer>("sprites/demo/gear_cyan.svg", Vec2{1, 1});
    engine.CreateObject("Log").Add<InputLog>();

    Object& canvas = engine.CreateObject("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    // Read once as the scene is built. A launch with no file yet starts from "0".
    const int plays = std::stoi(files::Read(paths::DataFolder() / kPlaysFile).value_or("0"));
    Object& counter = engine.CreateObject("Plays", &canvas);
    counter.Add<RectTransform>().At({0.5f, 0}, {600, 80}, {0, 20});
    counter.Add<Text>().text = "Plays: " + std::to_string(plays);

    // The button already counts its clicks; this adds a second handler to the same event.
    MakeButton(canvas, "Play", {0.5f, 0}, {400, 150}, {0, 110}, &g_clicks.play)
        .onClick.SubscribeForever([&engine, plays] {
            // Writes the count read when the scene was built, plus one, before leaving the scene:
            // a first launch stores "1" for the next to read.
            files::WriteAtomic(paths::DataFolder() / kPlaysFile, std::to_string(plays + 1));
            engine.LoadScene("Next");
        });
    MakeButton(canvas, "Hidden", {0, 0}, {300, 150}, {40, 300}, &g_clicks.hidden);
    // Created after the button, so it lies on top. It spans 0 to 460 across and 280 to 480 down,
    // which covers the button's 40 to 340 and 300 to 450.
    Rectangle(canvas, "Panel", {0, 0}, {460, 200}, {0, 280}, 0x1f2847);
    // Starts at x = 1200, beyond the 1080 units that the canvas is laid out for.
    MakeButton(canvas, "Far", {0, 0}, {200, 150}, {1200, 300}, &g_clicks.far);
    // Named like the kit's buttons: found by its label.
    MakeButton(canvas, "button", {1, 0}, {300, 120}, {-40, 440}, &g_clicks.go)
        .GetObject()
        .FindChild("label")
        ->Get<Text>()
        ->text = "Go";
    // Switched off only once it is fully built, so the object exists and can be found but must not
    // be pressed.
    MakeButton(canvas, "Off", {0, 0}, {200, 150}, {500, 300}, &g_clicks.off).GetObject().SetActive(false);

    Object& field = Rectangle(canvas, "Name", {1, 0}, {300, 120}, {-40, 300}, 0x2c3863);
    auto& input = field.Add<InputField>();
    Object& shown = engine.CreateObject("text", &field);
    shown.Add<RectTransform>().Stretch(12, 0, 12, 0);
    // The field shows what is typed through this text, which has to be a separate child object.
    input.view = &shown.Add<Text>();

    // Ten rows of 200 in a 600 high view near the bottom: three show, the rest scroll into view.
    Object& view = Rectangle(canvas, "List", {0, 1}, {1080, 600}, {0, -200}, 0x141a2e);
    // Anchor and pivot are both at the bottom left, so the offset of -200 lifts the list's lower
    // edge 200 units above the bottom of the canvas.
    view.Get<RectTransform>()->pivot = {0, 1};
    // Clips the rows to the view. The harness respects this too: a row outside the mask can't be
    // pressed.
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    Object& content = engine.CreateObject("content", &view);
    auto& rect = content.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    // The height is left at 0 for the layout and the fitter to work out from the rows: ten of 200
    // make 2000.
    rect.size = {1080, 0};
    content.Add<LayoutGroup>();
    content.Add<ContentSizeFitter>();
    scroll.content = &rect;
    // Sized before the rows subscribe, because their handlers index into it without a check.
    g_clicks.rows.assign(10, 0);
    for (int i = 0; i < 10; ++i) {
        Object& row = engine.CreateObject("Row " + std::to_string(i), &content);
        row.Add<RectTransform>().size = {1080, 200};
        row.Add<Image>().color = Color::Hex(i % 2 ? 0x2c3863 : 0x1f2847);
        // The index is captured by value; a reference to the loop variable would dangle by the
        // time of a click.
        row.Add<Button>().onClick.SubscribeForever([i] { ++g_clicks.rows[static_cast<size_t>(i)]; });
        Object& label = engine.CreateObject("label", &row);
        label.Add<RectTransform>().Stretch(40, 0, 40, 0);
        label.Add<Text>().text = row.name;
    }
}

void BuildNext(Engine& engine) {
    Object& canvas = engine.CreateObject("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    Rectangle(canvas, "Sky", {0.5f, 0.5f}, {1080, 1920}, {}, 0x26D9E1);
    // The event belongs to the event system and not to this scene, so the subscription is tied to
    // the canvas, unlike the buttons' own events, which go with their buttons.
    engine.GetSystem<EventSystem>()->onBack.Subscribe(canvas, [&engine] { engine.LoadScene("Menu"); });
}

// What the harness runs to set up each launch. The scenes are registered before the first is
// loaded, and their numbers are the ones WaitForScene() accepts.
void Configure(Engine& engine) {
    engine.AddSystem<Physics>();
    engine.RegisterScene(0, "Menu", BuildMenu);
    engine.RegisterScene(1, "Next", BuildNext);
    engine.LoadScene(0);
}

LaunchOptions Fixture() {
    return {.configure = Configure};
}

// Each refused button has one obstacle of its own, so every reason is tested apart from the
// others.
TEST(Harness, PressReachesOnlyAButtonThatIsActiveOnScreenAndOnTop) {
    Harness game(Fixture());
    struct Case {
        const char* name;
        const char* why;
    } refused[] = {
        {"Hidden", "is covered by \"Canvas/Panel\""},
        {"Far", "is off-screen"},
        {"Off", "is inactive"},
        {"Row 3", "is clipped out of view"},
        {"Sky", "there is no UI object named \"Sky\""},
    };
    for (const Case& c : refused) {
        // CannotPress() gives the reason in words and does not fail the test itself.
        EXPECT_NE(game.CannotPress(c.name).find(c.why), std::string::npos) << game.CannotPress(c.name);
        // Press() reports a failure when it can't press. The macro catches that failure and checks
        // that it gives the same reason.
        EXPECT_NONFATAL_FAILURE(game.Press(c.name), c.why);
    }
    // None of the refused presses may have got through as a click; counts never go below 0, so a
    // sum of 0 clears all four.
    EXPECT_EQ(g_clicks.hidden + g_clicks.far + g_clicks.off + g_clicks.rows[3], 0);
    EXPECT_TRUE(game.Press("Go"));
    EXPECT_EQ(g_clicks.go, 1);

    // The router runs after Input in the same frame: a press shows at once.
    game.Down(game.CentreOf("Play"));
    EXPECT_TRUE(game.FindUi("Play")->Get<Button>()->Pressed());
    game.Up(game.CentreOf("Play"));
    // The click counts on release, not on the press, and is read before the menu is built again
    // and resets the counts.
    EXPECT_EQ(g_clicks.play, 1);
    EXPECT_TRUE(game.WaitForScene("Next"));

    game.Back();
    // Scenes can be awaited by number as well as by name; here within two frames.
    EXPECT_TRUE(game.WaitForScene(0, 2));
    // Running out of frames is a test failure with a readable message: 5 frames at 60 a second are
    // 0.083 s, shown as 0.1.
    EXPECT_NONFATAL_FAILURE(game.WaitForScene("Next", 5), "waited 5 frames (0.1 s) for scene \"Next\"");
    // The message also names the scene the game is in, which helps to tell a wrong scene from a
    // slow one.
    EXPECT_NONFATAL_FAILURE(game.WaitUntil([] { return false; }, 3, "the moon"), "the scene is \"Menu\" (0)");
}

TEST(Harness, ADragInTheListScrollsItAndDoesNotClick) {
    Harness game(Fixture());
    auto& scroll = *game.FindUi("List")->Get<ScrollView>();
    // Gestures are given in window pixels and the list scrolls in canvas units, so the drag is
    // scaled to be worth 250 units.
    const float scale = game.Canvases().Scale();
    EXPECT_TRUE(game.DragFrom("Row 1", {0, -250 * scale}));
    // The drag starts on a row's button, so the scroll view must take the touch over and cancel
    // the click.
    EXPECT_EQ(g_clicks.rows, std::vector<int>(10, 0));
    EXPECT_NEAR(scroll.Offset().y, 250, 30);
    game.Screenshot("dragged");

    game.Wheel(game.CentreOf("List"), -10);  // to the end
    game.Frames(2);
    // The rows are 2000 high and the view 600, so the offset stops at 1400 even though the wheel
    // was turned further.
    EXPECT_FLOAT_EQ(scroll.Offset().y, 1400);
    EXPECT_NE(game.CannotPress("Row 0"), "");  // scrolled out of the view
    // The last row can be pressed now only because of the scroll; at the start it lay below the
    // view.
    EXPECT_TRUE(game.Press("Row 9"));
    EXPECT_EQ(g_clicks.rows[9], 1);
}

TEST(Harness, FingersKeysAndTextArriveAsOnAPhone) {
    Harness game(Fixture());
    // A reference into the running scene, so it is good only while the menu stays loaded.
    auto& log = game.Engine().Find("Log")->Get<InputLog>()->frames;
    // Returns a copy of the log, so a gesture already recorded survives the clearing done for the
    // next.
    auto span = [&](auto&& fn) {  // the frames a gesture lasted, from its first touch
        log.clear();
        fn();
        return log;
    };

    // Time moves by whole frames of 1/60 s and nothing else.
    const Time before = game.Engine().GetTime();
    game.Seconds(0.5);
    // Half a second is 30 frames, and each frame makes one physics step.
    EXPECT_EQ(game.Engine().GetTime().frameCount - before.frameCount, 30u);
    EXPECT_EQ(game.Engine().GetTime().stepCount - before.stepCount, 30u);

    // A hold of half a second: Began, thirty frames held, Ended.
    auto held = span([&] { game.Hold({270, 400}, 0.5); });
    // One frame for the landing, thirty for the hold and one for the release.
    ASSERT_EQ(held.size(), 32u);
    EXPECT_EQ(held.front().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(held.back().touches.at(0).phase, TouchPhase::Ended);

    // A pinch: two fingers moving apart.
    auto pinched = span([&] { game.Pinch({270, 400}, 100, 300, 10); });
    // Gives -1 unless two fingers are down, so a frame with the wrong number of touches can't pass
    // for a distance.
    auto apart = [](const InputLog::Frame& f) {
        return f.touches.size() == 2 ? Distance(f.touches[0].position, f.touches[1].position) : -1.0f;
    };
    // The first frame already has both fingers at the starting distance, and the last has them at
    // the full one.
    EXPECT_FLOAT_EQ(apart(pinched.front()), 100);
    EXPECT_FLOAT_EQ(apart(pinched.back()), 300);

    // The wheel, and a tap given in world units.
    auto wheeled = span([&] { game.Wheel({270, 400}, 2); });
    EXPECT_EQ(wheeled.back().wheel, 2);
    auto tapped = span([&] { game.TapWorld({2, 3}); });
    // Turns the recorded screen position back into world units, so the check goes through the
    // camera both ways.
    const Vec2 world = game.WorldOf(tapped.front().touches.at(0).position);
    EXPECT_NEAR(world.x, 2, 1e-3);
    EXPECT_NEAR(world.y, 3, 1e-3);

    // Text goes to the focused field.
    ASSERT_TRUE(game.Press("Name"));
    game.Type("Skyrrel");
    game.PressKey(Key::Backspace);
    // Backspace takes off the last letter only.
    EXPECT_EQ(game.FindUi("Name")->Get<InputField>()->Value(), "Skyrre");
}

// Where the box ends up after the same touches, and its angle, as bits.
std::vector<uint32_t> RunBox(uint64_t seed) {
    // A new harness for each run, so nothing but the seed and the touches can make two runs
    // differ.
    Harness game({.seed = seed, .configure = Configure});
    game.TapWorld({3, 2});
    game.Frames(20);
    game.SwipeWorld({-3, 2}, {3, -2});
    game.HoldWorld({-2, 4}, 0.25);
    game.Frames(60);
    // The bits of the floats are compared, not their values within a tolerance, so a difference in
    // the last place already shows.
    auto& body = *game.Engine().Find("Box")->Get<Rigidbody>();
    return {std::bit_cast<uint32_t>(body.Position().x), std::bit_cast<uint32_t>(body.Position().y),
            std::bit_cast<uint32_t>(body.Rotation())};
}

TEST(Harness, TheSameSeedAndTouchesGiveTheSameRunBitForBit) {
    const auto first = RunBox(7);
    EXPECT_EQ(RunBox(7), first);
    EXPECT_NE(RunBox(8), first);  // the seed reaches the game's random numbers
}

TEST(Harness, TheConfigurationRunsSeededWithTheLaunchsFaultsAtItsWindowSize) {
    // Declared before the harness because the configuration runs while the harness is being built
    // and writes to them through references.
    uint64_t drawn = 0;
    bool failing = false;
    Vec2 window;
    Harness game({.width = 720,
                  .height = 1280,
                  .seed = 42,
                  .configure =
                      [&](Engine& engine) {
                          // The first draw from the engine's generator. It can match a new
                          // Random(42) only if the seed is set before the configuration runs and
                          // nothing has drawn from it yet.
                          drawn = engine.GetRandom().Next();
                          // Current() must already answer at this point, so game code can ask for
                          // faults and window size during its own set-up.
                          failing = Harness::Current()->Faults().always_fail;
                          window = Harness::Current()->WindowSize();
                      },
                  .faults = {.always_fail = true}});
    EXPECT_EQ(drawn, Random(42).Next());
    EXPECT_TRUE(failing);
    EXPECT_EQ(window, (Vec2{720, 1280}));
    EXPECT_EQ(Harness::Current(), &game);
}

TEST(Harness, ARelaunchSeesWhatTheLaunchBeforeWrote) {
    // Runs the steps as launches one after another, each with its own harness but the same data
    // folder, as when a player closes the game and opens it again.
    RunLaunches(Fixture(), {
                               [](Harness& game) {
                                   EXPECT_EQ(game.Engine().Find("Plays")->Get<Text>()->text, "Plays: 0");
                                   EXPECT_TRUE(game.Press("Play"));
                                   // By the time the next scene is up the count has been written,
                                   // since the handler writes it before it loads the scene.
                                   EXPECT_TRUE(game.WaitForScene("Next"));
                               },
                               [](Harness& game) {
                                   // The 1 can only have come from the file, as the scene works
                                   // out its text from there at each build.
                                   EXPECT_EQ(game.Engine().Find("Plays")->Get<Text>()->text, "Plays: 1");
                               },
                           });
}

TEST(Harness, ScreenshotsShowTheWorldAndTheUi) {
    Harness game(Fixture());
    game.Frames(90);  // the box lands
    const auto file = game.Screenshot("menu");
    EXPECT_TRUE(std::filesystem::exists(file));
    // Pictures go into a folder named after the running test, so two tests can use the same
    // picture name.
    EXPECT_EQ(file.parent_path().filename(), "ScreenshotsShowTheWorldAndTheUi");

    std::vector<uint32_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(game.App().GetRenderer().ReadPixels(rgba, w, h));
    // The width of a harness window when the options give none.
    ASSERT_EQ(w, 540);
    const Vec2 play = game.CentreOf("Play");
    const uint32_t gold = 0xF6BF31;
    // Taken 80 pixels left of the centre and 25 below it, to land on the button's plain fill and
    // not on the caption. Pixels are stored row by row, hence y times the width plus x.
    const uint32_t pixel = rgba[static_cast<size_t>(play.y + 25) * w + static_cast<size_t>(play.x - 80)];
    // The pixel holds red in its lowest byte, while the hex colour holds it in the highest, so red
    // and blue change places: 0xF6BF31 becomes 0x31BFF6. The mask drops alpha.
    EXPECT_EQ(pixel & 0xffffffu, ((gold & 0xff) << 16) | (gold & 0xff00) | (gold >> 16));
}

}  // namespace
}  // namespace support
