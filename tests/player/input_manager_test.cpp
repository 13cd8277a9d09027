// The gesture recogniser on real pointer events: one finger, one camera, frames of 1/60 s.
#include "game/foundation/input_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace {

using engine::RawPointer;
using engine::Vec2;
using game::InputManager;

// Runs a whole engine with one camera and one InputManager, and turns what the recogniser raises
// into plain records. The tests queue raw pointer events and run frames. The subscribed handlers
// then fill events and positions in step, so index i of one belongs to index i of the other.
class Gestures : public ::testing::Test {
  protected:
    Gestures() : input(engine.AddSystem<engine::Input>()) {
        engine::Camera::SetViewport({0, 0, 540, 960});
        auto& camera = engine.CreateObject("camera").Add<engine::Camera>();
        auto& manager = engine.CreateObject("input").Add<InputManager>();
        manager._camera = camera;
        manager._swipeThreshold = 0.2f;
        // Both lengths must be reached for a swipe: this one is in world units, the next in screen
        // pixels.
        manager._swipeMinLength = 1.0f;
        manager._swipeMinLength2 = 40.0f;
        ppu = camera.PixelsPerUnit();
        InputManager::OnTap.Subscribe(manager, [this](Vec2 p) { Note("tap", p); });
        InputManager::OnTouchStart.Subscribe(manager, [this](Vec2 p) { Note("start", p); });
        // Hold times go to their own list, so a hold leaves just "start" and "end" in events
        // however many frames it lasts.
        InputManager::OnTouch.Subscribe(manager, [this](float t, Vec2) { holdTimes.push_back(t); });
        InputManager::OnTouchEnd.Subscribe(manager, [this](Vec2 p) { Note("end", p); });
        // The id is kept so that a test can take this one listener away again.
        swipes = InputManager::OnSwipe.Subscribe(manager, [this](game::Swipe s) {
            Note("swipe", s.endPoint);
            swipe = s;
        });
        Frame();
    }
    // The gesture events are static and outlive the fixture, while the handlers capture this.
    // Without clearing them, the next test's gestures would call into a destroyed fixture.
    ~Gestures() override {
        InputManager::OnTap.Clear();
        InputManager::OnTouchStart.Clear();
        InputManager::OnTouch.Clear();
        InputManager::OnTouchEnd.Clear();
        InputManager::OnSwipe.Clear();
    }

    void Note(const std::string& what, Vec2 p) {
        events.push_back(what);
        positions.push_back(p);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    void Down(Vec2 px) { input.Queue({RawPointer::Kind::Down, 0, px}); }
    void Move(Vec2 px) { input.Queue({RawPointer::Kind::Move, 0, px}); }
    void Up(Vec2 px) { input.Queue({RawPointer::Kind::Up, 0, px}); }
    /// A touch from a to b lasting the given number of frames between its first and last one.
    void Touch(Vec2 a, Vec2 b, int heldFrames) {
        // The Down takes a frame of its own, then heldFrames frames follow, and b is reached only
        // in the last of them. With 5 held frames the finger rests at a for four, moves in the
        // fifth, and lifts after 5/60 s.
        Down(a);
        Frame();
        for (int i = 0; i < heldFrames; ++i) {
            if (i == heldFrames - 1) Move(b);
            Frame();
        }
        Up(b);
        Frame(2);
    }
    Vec2 World(Vec2 px) const { return engine::Camera::Main()->ScreenToWorld(px); }

    // Must stay declared before input: members are built in declaration order, and input refers to
    // a system this engine creates.
    engine::Engine engine;
    engine::Input& input;
    float ppu = 0;
    std::vector<std::string> events;
    std::vector<Vec2> positions;
    std::vector<float> holdTimes;
    game::Swipe swipe;
    engine::SubscriptionId swipes = 0;
};

using Events = std::vector<std::string>;

TEST_F(Gestures, ShortTouchesAreTapsOrSwipesByBothLengths) {
    struct Case {
        const char* name;
        Vec2 to;  // pixels from a start at (270, 480)
        Events expected;
    };
    // Two units have to cover at least 40 px, and 30 px more than one unit, so the cases rely on
    // ppu lying between 20 and 30.
    const float far = 2.0f;  // world units
    const Case cases[] = {
        {"still", {0, 0}, {"tap"}},
        {"far in both", {far * ppu, 0}, {"swipe"}},
        {"far in world, short on screen", {30, 0}, {"tap"}},  // 30 px is over 1 unit, under 40 px
    };
    for (const Case& c : cases) {
        events.clear();
        positions.clear();
        Vec2 a{270, 480};
        Touch(a, a + c.to, 5);  // 5 held frames: 0.083 s
        EXPECT_EQ(events, c.expected) << c.name;
        ASSERT_EQ(positions.size(), 1u) << c.name;
        EXPECT_NEAR(positions[0].x, World(a + c.to).x, 1e-4f) << c.name;
    }
    // Only the second case swipes, so swipe still holds its values after the loop.
    EXPECT_NEAR(swipe.magnitude, far, 1e-3f);
    EXPECT_NEAR(swipe.time, 5 * engine::Time::kStep, 1e-5f);
    EXPECT_NEAR(swipe.startPoint.x, World({270, 480}).x, 1e-4f);
    // Each touch lasted 0.083 s, under the 0.2 s threshold, so none became a hold.
    EXPECT_TRUE(holdTimes.empty());
}

TEST_F(Gestures, HoldStartsOnceGrowsEachFrameAndEndsEvenWhenFar) {
    Touch({270, 480}, {470, 100}, 30);  // half a second, far away
    EXPECT_EQ(events, (Events{"start", "end"}));
    // Of the 0.5 s, 0.3 s lie past the threshold. That is about 18 frames, and 15 leaves some
    // slack.
    ASSERT_GE(holdTimes.size(), 15u);
    EXPECT_GT(holdTimes.front(), 0.2f);
    for (size_t i = 1; i < holdTimes.size(); ++i) EXPECT_GT(holdTimes[i], holdTimes[i - 1]);
    EXPECT_NEAR(positions[1].x, World({470, 100}).x, 1e-4f);
}

TEST_F(Gestures, AShortFarTouchNobodySwipesRaisesNothing) {
    InputManager::OnSwipe.Unsubscribe(swipes);
    // Three frames and 300 px would be a swipe. With no listener it must not turn into a tap
    // instead.
    Touch({100, 100}, {400, 100}, 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(Gestures, PauseStopsEverythingAndUnseenOrCancelledTouchesRaiseNothing) {
    // A touch that begins and ends during a pause, then one that began during it and ends after.
    Move({10, 10});
    Frame();
    Vec2 before = InputManager::LastTouchPos();
    engine.GetTime().timeScale = 0.0f;
    Touch({200, 200}, {200, 200}, 3);
    Down({300, 300});
    // Twenty frames would be 0.33 s, enough for a hold if paused time counted.
    Frame(20);
    EXPECT_EQ(InputManager::LastTouchPos(), before);
    engine.GetTime().timeScale = 1.0f;
    Frame(3);
    Up({300, 300});
    Frame(2);
    // A touch the platform cancels.
    Down({250, 250});
    Frame(3);
    // After 3 frames, a normal lift here would have given a tap.
    input.CancelAll();
    Frame(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(holdTimes.empty());
    // The next touch is recognised again.
    Touch({250, 250}, {250, 250}, 2);
    EXPECT_EQ(events, (Events{"tap"}));
}

TEST_F(Gestures, TimeStopsGrowingWhilePausedMidHold) {
    Down({270, 480});
    Frame(6);
    engine.GetTime().timeScale = 0.0f;
    // Sixty frames are a full second, which would turn the touch into a hold if the pause did not
    // stop its clock.
    Frame(60);
    engine.GetTime().timeScale = 1.0f;
    Up({270, 480});
    Frame(2);
    EXPECT_EQ(events, (Events{"tap"}));  // 5 frames of 1/60 s: still short
}

}  // namespace
