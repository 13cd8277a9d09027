/*
 * Checks coroutine routines owned by components, and events whose handlers may be tied to an
 * owner. A routine runs at once up to its first wait and is then resumed by the frames the tests
 * run, until it finishes, is stopped or loses its owner. The small routines at the top report
 * through pointers to test variables, which must live as long as the routine can still run. The
 * event tests call Raise directly and use a frame only to carry out a destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/scene/engine.hpp"
#include "engine/scene/event.hpp"

using namespace engine;

namespace {

struct Owner : Component {};

// Counts once before each wait and once after the last. With frames = 2 the counter is 1 right
// after the start, 2 after one frame and 3 after two.
Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await Wait::Frames(1);
    }
    ++*counter;
}

Routine WaitSecondsThenMark(bool* mark, float seconds) {
    co_await Wait::Seconds(seconds);
    *mark = true;
}

Routine Child(int* steps) {
    co_await Wait::Steps(2);
    ++*steps;
}

Routine Parent(int* steps, bool* after) {
    co_await Child(steps);
    *after = true;
}

// The id comes by pointer because the body starts running before StartRoutine has returned it. It
// may be read only after the first wait, when the caller has stored it.
Routine StopsItself(Component* self, RoutineId* id, int* runs) {
    ++*runs;
    co_await Wait::NextFrame();
    ++*runs;
    self->StopRoutine(*id);
    co_await Wait::NextFrame();
    ++*runs;  // never reached
}

// Fills a frame-local buffer of N bytes with its mark, waits, and checks that nothing else wrote it.
template <size_t N>
Routine HoldsItsFrame(unsigned char mark, int frames, int* intact) {
    // The array is used after a wait, so it must live in the coroutine's frame; N therefore sets a
    // lower bound on the frame's size.
    std::array<unsigned char, N> bytes;
    bytes.fill(mark);
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    if (std::all_of(bytes.begin(), bytes.end(), [mark](unsigned char b) { return b == mark; })) ++*intact;
}

class Routines : public ::testing::Test {
  protected:
    Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    Owner& owner = engine.CreateObject("owner").Add<Owner>();
    void Frame() { engine.RunFrame(Time::kStep); }
};

TEST_F(Routines, RunAtOnceUpToFirstWaitAndZeroWaitLastsAFrame) {
    int counter = 0;
    owner.StartRoutine(CountFrames(&counter, 2));
    EXPECT_EQ(counter, 1);
    bool mark = false;
    owner.StartRoutine(WaitSecondsThenMark(&mark, 0.0f));
    // Even a wait of zero seconds suspends, so the mark is still unset here and is set by the next
    // frame.
    EXPECT_FALSE(mark);
    Frame();
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(mark);
    Frame();
    EXPECT_EQ(counter, 3);
}

TEST_F(Routines, GameSecondsStopWithTimeScale) {
    bool mark = false;
    owner.StartRoutine(WaitSecondsThenMark(&mark, 0.5f));
    // At scale 0 game time stands still, so 60 frames bring the half-second wait no nearer to its
    // end.
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(mark);
    engine.GetTime().timeScale = 1.0f;
    // These frames must add up to at least 0.5 seconds, so the count depends on Time::kStep.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_TRUE(mark);
}

TEST_F(Routines, ChildRoutineOnStepsThenParentResumes) {
    int steps = 0;
    bool after = false;
    owner.StartRoutine(Parent(&steps, &after));
    Frame();
    EXPECT_EQ(steps, 0);
    Frame();
    // Each frame brings one step, so the child's two-step wait ends in the second frame. The
    // parent goes on in that same frame, without a further wait.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(after);
}

TEST_F(Routines, RoutineMayStopItselfAndEndsWithOwner) {
    int runs = 0;
    RoutineId id = 0;
    id = owner.StartRoutine(StopsItself(&owner, &id, &runs));
    Frame();
    Frame();
    EXPECT_EQ(runs, 2);
    int counter = 0;
    owner.StartRoutine(CountFrames(&counter, 100));
    engine.Destroy(owner.GetObject());
    Frame();
    Frame();
    // Destroy takes effect at the end of the frame, so the routine is resumed once more: 1 from
    // the start, 2 in the first frame, nothing in the second.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// Frames of ended routines serve later ones: routines of three sizes (the largest beyond what is
// kept), ending in turn, stopped or dropped with their owner, never share a frame while they run.
TEST_F(Routines, FramesOfEndedRoutinesServeLaterOnesWithoutSharing) {
    int intact = 0, started = 0;
    for (int round = 0; round < 6; ++round) {
        for (int k = 0; k < 3; ++k) {
            // Marks in a round are base + 0, 4 or 8, plus 0 to 2 for the size. Rounds lie 16
            // apart, so the marks run from 0 to 90 without repeating and stay clear of 0xee.
            const auto mark = static_cast<unsigned char>(round * 16 + k * 4);
            owner.StartRoutine(HoldsItsFrame<24>(mark, k + 1, &intact));
            owner.StartRoutine(HoldsItsFrame<700>(mark + 1, 3 - k, &intact));
            owner.StartRoutine(HoldsItsFrame<4000>(mark + 2, k + 2, &intact));
            started += 3;
        }
        // Would need 50 frames but is stopped after one, so it never adds to intact and is left
        // out of started.
        const RoutineId stopped = owner.StartRoutine(HoldsItsFrame<700>(0xee, 50, &intact));
        Frame();
        owner.StopRoutine(stopped);
        // With the frame above this makes six, enough for the longest wait of the round, k + 2 = 4
        // frames, so nothing carries over into the next round.
        for (int i = 0; i < 5; ++i) Frame();
    }
    EXPECT_EQ(intact, started);
    Owner& other = engine.CreateObject("other").Add<Owner>();
    // Dropped with its owner before it finishes, so just the routine started after it accounts for
    // the + 1 below.
    other.StartRoutine(HoldsItsFrame<24>(1, 100, &intact));
    engine.Destroy(other.GetObject());
    Frame();
    owner.StartRoutine(HoldsItsFrame<24>(2, 2, &intact));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(intact, started + 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(Events, SafeAgainstChangesWhileRaisingAndDroppedWithOwner) {
    Engine engine;
    Event<int> event;
    auto& a = engine.CreateObject("a").Add<Owner>();
    auto& b = engine.CreateObject("b").Add<Owner>();
    std::vector<std::string> calls;
    // Captured by reference, because the first handler is written before the second subscription
    // exists; the id is filled in before Raise.
    SubscriptionId second = 0;
    event.Subscribe(a, [&](int v) {
        calls.push_back("a" + std::to_string(v));
        event.Unsubscribe(second);
        event.Subscribe(a, [&](int w) { calls.push_back("new" + std::to_string(w)); });
    });
    second = event.Subscribe(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    // Handler b is removed before its turn and must not run, and the handler added during this
    // Raise must not be called by it either.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    // The handler added during the first Raise also belongs to a, so it goes with a, and the
    // second Raise finds nobody to call.
    engine.Destroy(a.GetObject());
    engine.RunFrame(Time::kStep);
    calls.clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

TEST(Events, HandlerExceptionIsLoggedAndOthersRun) {
    Event<> event;
    int ran = 0;
    // Subscribed ahead of the counter, so the exception is thrown while the other handler is still
    // waiting its turn.
    event.SubscribeForever([] { throw std::runtime_error("boom"); });
    event.SubscribeForever([&] { ++ran; });
    log::SetQuiet(true);
    event.Raise();
    EXPECT_EQ(ran, 1);
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
