/*
 * Drives the input system through whole engine frames and checks what a game can read after each:
 * touch phases, positions, deltas, pointer state, wheel, keys and text. Harness queues raw events,
 * runs one fixed step that turns them into touches, and looks the result up by finger id. A finger
 * shows one phase per frame, so a press and release that arrive together come out over successive
 * frames.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using K = RawPointer::Kind;
using P = TouchPhase;

// Feeds one frame's events and returns the phases of finger 0 seen over the frames ("-" when absent).
struct Harness {
    Engine engine;
    // Must be declared after engine: members are built in declaration order and this initialiser
    // calls into it.
    Input& input = engine.AddSystem<Input>();

    // An empty list still runs a frame, which lets held-back events come out and ended touches go
    // away.
    void Frame(std::vector<RawPointer> events) {
        for (const auto& e : events) input.Queue(e);
        engine.RunFrame(Time::kStep);
    }
    [[nodiscard]] const Touch* Finger(int id) const {
        for (const Touch& t : input.Touches()) {
            if (t.fingerId == id) return &t;
        }
        return nullptr;
    }
    [[nodiscard]] std::string Phase(int id = 0) const {
        const Touch* t = Finger(id);
        if (!t) return "-";
        switch (t->phase) {
            case P::Began:
                return "B";
            case P::Moved:
                return "M";
            case P::Stationary:
                return "S";
            case P::Ended:
                return "E";
            case P::Canceled:
                return "C";
        }
        return "?";
    }
};

// The last field is the wheel amount, left at zero for pointer events.
RawPointer Ev(K kind, float x = 0, float y = 0, int finger = 0) {
    return {kind, finger, {x, y}, 0.0f};
}

TEST(Input, PhasesAcrossFrames) {
    struct Case {
        const char* name;
        std::vector<std::vector<RawPointer>> frames;
        std::string phases;  // finger 0's phase after each frame
    };
    // In the two-tap case four events arrive in the first frame and come out one per frame as B,
    // E, B, E; the fifth frame finds no finger. That is why four empty frames follow.
    const std::vector<Case> cases = {
        {"hold, move, release", {{Ev(K::Down)}, {}, {Ev(K::Move, 5, 0)}, {Ev(K::Up, 5, 0)}, {}}, "BSME-"},
        {"tap in one frame is not lost", {{Ev(K::Down), Ev(K::Up)}, {}, {}}, "BE-"},
        {"move without travel is stationary", {{Ev(K::Down, 1, 1)}, {Ev(K::Move, 1, 1)}}, "BS"},
        {"cancel", {{Ev(K::Down)}, {Ev(K::Cancel)}, {}}, "BC-"},
        {"two taps in one frame",
         {{Ev(K::Down), Ev(K::Up), Ev(K::Down), Ev(K::Up)}, {}, {}, {}, {}},
         "BEBE-"},
        {"hover is no touch", {{Ev(K::Move, 3, 3)}, {Ev(K::Up)}}, "--"},
    };
    for (const Case& c : cases) {
        // A new harness per case, since a touch still held at the end of one, as in "BS", would
        // carry over into the next.
        Harness h;
        std::string seen;
        for (const auto& frame : c.frames) {
            h.Frame(frame);
            seen += h.Phase();
        }
        EXPECT_EQ(seen, c.phases) << c.name;
    }
}

TEST(Input, PositionsDeltasAndPointer) {
    Harness h;
    // A move without a press shifts the pointer but does not count as down.
    h.Frame({Ev(K::Move, 7, 8)});
    EXPECT_EQ(h.input.PointerPosition(), Vec2(7, 8));
    EXPECT_FALSE(h.input.PointerDown());

    h.Frame({Ev(K::Down, 10, 10)});
    // From (10, 10) the two moves travel (2, 0) and (3, 4), which add up to (5, 4).
    h.Frame({Ev(K::Move, 12, 10), Ev(K::Move, 15, 14)});
    ASSERT_NE(h.Finger(0), nullptr);
    EXPECT_EQ(h.Finger(0)->position, Vec2(15, 14));
    EXPECT_EQ(h.Finger(0)->deltaPosition, Vec2(5, 4));  // summed over the frame
    EXPECT_EQ(h.input.PointerPosition(), Vec2(15, 14));
    EXPECT_EQ(h.input.EventsThisFrame().size(), 2u);

    h.Frame({});
    EXPECT_EQ(h.Finger(0)->deltaPosition, Vec2());
    EXPECT_TRUE(h.input.EventsThisFrame().empty());
}

TEST(Input, FingersAreIndependent) {
    Harness h;
    h.Frame({Ev(K::Down, 0, 0, 0), Ev(K::Down, 50, 50, 1)});
    EXPECT_EQ(h.input.TouchCount(), 2);
    // Finger 0 taps again while finger 1 moves: finger 1's move is not held back by finger 0's tap.
    h.Frame({Ev(K::Up, 0, 0, 0), Ev(K::Down, 0, 0, 0), Ev(K::Move, 60, 50, 1)});
    EXPECT_EQ(h.Phase(0), "E");
    EXPECT_EQ(h.Phase(1), "M");
    // Finger 0's second press waited behind its release and shows only now.
    h.Frame({});
    EXPECT_EQ(h.Phase(0), "B");
    EXPECT_EQ(h.Phase(1), "S");
}

TEST(Input, CancelAllEndsEveryTouchWhereItIs) {
    Harness h;
    h.Frame({Ev(K::Down, 1, 1, 0), Ev(K::Down, 9, 9, 2)});
    h.input.Queue(Ev(K::Down, 4, 4, 3));  // pressed but not yet applied
    // The cancel falls in behind finger 3's pending press, so that finger needs two frames, while
    // 0 and 2 are already down and cancel in the first.
    h.input.CancelAll();
    h.Frame({});
    EXPECT_EQ(h.Phase(0), "C");
    EXPECT_EQ(h.Phase(2), "C");
    EXPECT_EQ(h.Finger(2)->position, Vec2(9, 9));
    EXPECT_EQ(h.Phase(3), "B");  // it still shows its press before the cancel
    h.Frame({});
    EXPECT_EQ(h.Phase(3), "C");
    h.Frame({});
    EXPECT_EQ(h.input.TouchCount(), 0);
}

TEST(Input, WheelKeysAndTextLastOneFrame) {
    Harness h;
    h.input.Queue({K::Wheel, 0, {}, 1.0f});
    h.input.Queue({K::Wheel, 0, {}, 0.5f});
    h.input.QueueKey(Key::Back);
    h.input.QueueText("h");
    h.input.QueueText("é");
    // Wheel amounts add up, 1.0 + 0.5 = 1.5, and text pieces join in the order queued.
    h.Frame({});
    EXPECT_FLOAT_EQ(h.input.WheelThisFrame(), 1.5f);
    EXPECT_TRUE(h.input.KeyPressed(Key::Back));
    EXPECT_FALSE(h.input.KeyPressed(Key::Enter));
    EXPECT_EQ(h.input.TextThisFrame(), "hé");
    h.Frame({});
    EXPECT_EQ(h.input.WheelThisFrame(), 0.0f);
    EXPECT_FALSE(h.input.KeyPressed(Key::Back));
    EXPECT_TRUE(h.input.TextThisFrame().empty());
}

}  // namespace
