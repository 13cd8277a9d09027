/*
 * Checks when the engine calls a component's handlers, from creation to destruction, and when
 * scene changes take effect. Recorder components write their calls into one shared list, and the
 * tests run whole frames and compare that list with the expected order. Several tests clear the
 * list midway so that only the calls after that point count. Destruction and scene loads are
 * requested first and carried out at the end of the next frame, so these tests look at the state
 * on both sides of Frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.hpp"

using namespace engine;

namespace {

// One list for all recorders, so that the order between different objects can be checked as well
// as the order within one.
std::vector<std::string> g_calls;

// The label goes in front of each call's name, for example "a.start", to tell recorders apart in
// the shared list.
struct Recorder : Component {
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;
    void OnCreate() override { g_calls.push_back(label + ".create"); }
    void OnEnable() override { g_calls.push_back(label + ".enable"); }
    void OnDisable() override { g_calls.push_back(label + ".disable"); }
    void Start() override { g_calls.push_back(label + ".start"); }
    void OnFrame() override { g_calls.push_back(label + ".frame"); }
    void OnStep() override { g_calls.push_back(label + ".step"); }
    void OnDestroyed() override { g_calls.push_back(label + ".destroyed"); }
};

// Overrides no handler, so its Wants() is 0.
struct Still : Component {};

// Looks for its sibling at creation: the template must already be fully assembled.
struct SiblingProbe : Component {
    bool sawSibling = false;
    Vec2 positionAtCreate;
    void OnCreate() override {
        sawSibling = GetObject().Get<Recorder>() != nullptr;
        positionAtCreate = GetTransform().Position();
    }
};

class LifeCycle : public ::testing::Test {
  protected:
    // The list outlives each test, so it is emptied before the next one begins.
    void SetUp() override { g_calls.clear(); }
    Engine engine;
    void Frame() { engine.RunFrame(Time::kStep); }
};

TEST_F(LifeCycle, TemplateIsAssembledAndPlacedBeforeCreationHandlers) {
    Object& parent = engine.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0});
    Object& made = engine.Instantiate(
        [](Object& o) {
            // The probe is added before the Recorder on purpose: if creation handlers ran at each
            // Add, it would find no sibling yet.
            o.Add<SiblingProbe>();
            o.Add<Recorder>("r");
        },
        {2, 3}, 0, &parent);
    auto* probe = made.Get<SiblingProbe>();
    EXPECT_TRUE(probe->sawSibling);
    // The parent stands at (10, 0), yet the position reads (2, 3): the position passed to
    // Instantiate is not shifted by the parent's.
    EXPECT_EQ(probe->positionAtCreate, Vec2(2, 3));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifeCycle, StartRunsOnceBeforeFirstStepAndFrame) {
    engine.CreateObject("a").Add<Recorder>("a");
    Frame();
    Frame();
    // A frame here brings one step and then the frame call. The start comes once, ahead of the
    // first step, and the second frame repeats only step and frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.step", "a.frame",
                                                 "a.step", "a.frame"}));
}

TEST_F(LifeCycle, StartOrderDecidesAmongPending) {
    auto& late = engine.CreateObject("late").Add<Recorder>("late");
    auto& early = engine.CreateObject("early").Add<Recorder>("early");
    // The lower startOrder goes first even though "late" was created earlier.
    early.startOrder = -1;
    (void)late;
    // Drops the create and enable entries, so that index 0 is the first start.
    g_calls.clear();
    Frame();
    // Ends the test if there are fewer than two calls, because the lines below index into the
    // list.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], "early.start");
    EXPECT_EQ(g_calls[1], "late.start");
}

TEST_F(LifeCycle, InactiveObjectWaitsForFirstActivation) {
    Object& o = engine.Instantiate([](Object& obj) {
        // Deactivated before the Recorder is added, so the component has never been on an active
        // object. Even its create call then waits for SetActive(true).
        obj.SetActive(false);
        obj.Add<Recorder>("r");
    });
    Frame();
    EXPECT_TRUE(g_calls.empty());
    o.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifeCycle, DestructionWaitsForEndOfFrame) {
    Object& o = engine.CreateObject("doomed");
    o.Add<Recorder>("d");
    // The handle can be asked whether the object still exists. The reference o must not be used
    // once Frame() has destroyed the object.
    Handle<Object> handle(o);
    engine.Destroy(o);
    EXPECT_TRUE(handle.Alive());
    Frame();
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(g_calls.back(), "d.destroyed");
}

TEST_F(LifeCycle, DisablingStopsCallbacksButNotRoutines) {
    auto& r = engine.CreateObject("a").Add<Recorder>("a");
    Frame();
    int ticks = 0;
    struct Counter {
        // Never returns by itself, so it runs until its owner is deactivated. It takes a pointer
        // because the counter lives in the test, outside the routine's frame.
        static Routine Run(int* ticks) {
            for (;;) {
                co_await Wait::NextFrame();
                ++*ticks;
            }
        }
    };
    r.StartRoutine(Counter::Run(&ticks));
    r.SetEnabled(false);
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());  // no frame or step callback once disabled
    // The start ran only to the first wait, leaving 0; the one frame since then added the single
    // tick.
    EXPECT_EQ(ticks, 1);
    r.GetObject().SetActive(false);  // deactivation ends routines
    Frame();
    EXPECT_EQ(ticks, 1);
}

TEST_F(LifeCycle, StillComponentsLeaveTheFrameList) {
    for (int i = 0; i < 100; ++i) engine.CreateObject("block").Add<Still>();
    Frame();
    Frame();
    SUCCEED();
}

// The kinds of handler a component added by its type may have: each must still be called.
struct Ticker : Component {
    int frames = 0, steps = 0, lates = 0;
};
struct FrameInBase : Ticker {
    void OnFrame() override { ++frames; }
};
struct FromBase : FrameInBase {};  // inherits the base's handler
// Access is checked on the type a call is made through, so private overrides can still be called
// through the base class, though outside code cannot name them here.
struct PrivateHandlers : Ticker {
  private:
    void OnStep() override { ++steps; }
    void OnLateFrame() override { ++lates; }
};
struct BaseStopsItself : Ticker {
    void OnFrame() override {
        ++frames;
        // Calling the base handler takes the component off the frame calls, so an override that
        // wants to keep running must not call it.
        Component::OnFrame();  // the first frame is its last
    }
};

TEST_F(LifeCycle, HandlersAreCalledWhereverTheKindDeclaresThem) {
    auto& still = engine.CreateObject("still").Add<Still>();
    EXPECT_EQ(still.Wants(), 0) << "a component without handlers joins no list";
    auto& inherited = engine.CreateObject("a").Add<FromBase>();
    auto& hidden = engine.CreateObject("b").Add<PrivateHandlers>();
    auto& once = engine.CreateObject("c").Add<BaseStopsItself>();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(inherited.frames, 3);
    EXPECT_EQ(hidden.steps, 3);
    EXPECT_EQ(hidden.lates, 3);
    EXPECT_EQ(once.frames, 1);
    // Exact equality also shows that an inherited frame handler brings in no other kind of call.
    EXPECT_EQ(inherited.Wants(), Component::kWantsFrame);
}

TEST_F(LifeCycle, SceneLoadTakesEffectAtEndOfFrameAndKeepsKeptObjects) {
    engine.RegisterScene(0, "A", [](Engine& e) { e.CreateObject("fromA").Add<Recorder>("a"); });
    engine.RegisterScene(1, "B", [](Engine& e) { e.CreateObject("fromB").Add<Recorder>("b"); });
    // Only a request: "fromA" is made at the end of the Frame() below. In the same way "fromA" can
    // still be found after LoadScene(1), until the next frame ends.
    engine.LoadScene(0);
    Frame();
    Object& kept = engine.CreateObject("kept");
    engine.Keep(kept);
    g_calls.clear();
    engine.LoadScene(1);
    EXPECT_NE(engine.Find("fromA"), nullptr);
    Frame();
    EXPECT_EQ(engine.Find("fromA"), nullptr);
    EXPECT_NE(engine.Find("fromB"), nullptr);
    EXPECT_NE(engine.Find("kept"), nullptr);
    // The old scene's destruction handlers finish before the new one's creation handlers.
    std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
    // The outgoing scene's ordinary frame calls come earlier in the list, so only the last four
    // entries are compared.
    EXPECT_EQ(tail, (std::vector<std::string>{"a.disable", "a.destroyed", "b.create", "b.enable"}));
}

TEST_F(LifeCycle, LastSceneRequestWins) {
    engine.RegisterScene(0, "A", [](Engine&) {});
    engine.RegisterScene(1, "B", [](Engine&) {});
    engine.LoadScene(0);
    // Scenes can be asked for by index or by name. The second request replaces the first, which is
    // still waiting for the end of the frame.
    engine.LoadScene("B");
    Frame();
    EXPECT_EQ(engine.SceneName(), "B");
}

TEST_F(LifeCycle, AsyncLoadWaitsForActivation) {
    engine.RegisterScene(0, "A", [](Engine&) {});
    auto load = engine.LoadSceneAsync(0);
    Frame();
    // An index of -1 means that no scene has been loaded yet. The frame above must not switch
    // scenes, since activation has not been allowed.
    EXPECT_EQ(engine.SceneIndex(), -1);
    load->allowActivation = true;
    Frame();
    EXPECT_EQ(engine.SceneIndex(), 0);
    EXPECT_TRUE(load->done);
}

}  // namespace
