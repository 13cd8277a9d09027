/*
 * Exercises the shared game bases: singleton managers, screens and their manager, effect pools,
 * ranged lists, shuffling, angles and the scroll panel. Small local types derive from the bases
 * and record what their hooks see, while a fixture supplies a fresh engine for objects and scenes.
 * Destroying a duplicate, changing scene and the pool's first filling are checked only after a
 * frame has run. The list, shuffle and angle tests need no engine, and the scroll test builds its
 * own with input and a canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/custom_scroll.hpp"
#include "game/foundation/pool_controller.hpp"
#include "game/foundation/random_extensions.hpp"
#include "game/foundation/ranged_list.hpp"
#include "game/foundation/screen.hpp"
#include "game/foundation/singleton.hpp"
#include "game/foundation/ui_manager.hpp"
#include "game/foundation/utils.hpp"

using namespace game;

namespace {

struct Manager : Singleton<Manager> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

// The recorded pairs show the order of a change: the active flag flips before the hook, the
// object's visibility after it.
struct Panel : Screen {
    std::vector<std::pair<bool, bool>> seen;  // (IsActive, visible) inside each hook
    void OnShow() override { seen.emplace_back(IsActive(), GetObject().ActiveSelf()); }
    void OnHide() override { seen.emplace_back(IsActive(), GetObject().ActiveSelf()); }
};
// Never added to an object, so looking it up must find nothing.
struct OtherPanel : Screen {};

struct Spark : engine::Component {};

struct Menus : UIManager<Menus> {
    void Initialize() override {}
};

class Bases : public ::testing::Test {
  protected:
    engine::Engine world;
    void Frame() { world.RunFrame(engine::Time::kStep); }
};

TEST_F(Bases, FirstManagerKeepsTheSlotADuplicateInitializesAndGoes) {
    Manager& first = world.CreateObject("first").Add<Manager>();
    engine::Object& second = world.CreateObject("second");
    Manager& duplicate = second.Add<Manager>();
    // The slot is taken and Initialize has run inside Add, before any frame.
    EXPECT_EQ(Manager::_instance.Get(), &first);
    EXPECT_EQ(first.initialized, 1);
    EXPECT_EQ(duplicate.initialized, 1);
    // A handle can still be asked about the object once it is gone. The references second and
    // duplicate must not be used after the frame below.
    engine::Handle<engine::Object> secondHandle(second);
    Frame();
    EXPECT_FALSE(secondHandle.Alive());
    EXPECT_EQ(Manager::_instance.Get(), &first);
}

TEST_F(Bases, ManagerGoneWithItsSceneIsReplacedByTheNextScenes) {
    world.RegisterScene(0, "A", [](engine::Engine& e) { e.CreateObject("a").Add<Manager>(); });
    world.RegisterScene(1, "B", [](engine::Engine& e) { e.CreateObject("b").Add<Manager>(); });
    world.LoadScene(0);
    Frame();
    Manager* inA = Manager::_instance.Get();
    ASSERT_NE(inA, nullptr);
    world.LoadScene(1);
    Frame();
    ASSERT_NE(Manager::_instance.Get(), nullptr);
    // Compared by name, not with inA: the old manager is gone, and a new one could lie at the same
    // address.
    EXPECT_EQ(Manager::_instance->GetObject().name, "b");
}

TEST_F(Bases, ScreenHooksRunBeforeTheVisibilityChanges) {
    engine::Object& object = world.CreateObject("panel");
    Panel& panel = object.Add<Panel>();
    EXPECT_FALSE(panel.IsActive());  // whatever the first visibility
    // Hidden first, so that Show has a visibility change to make and the hook can record it as not
    // yet visible.
    object.SetActive(false);
    panel.Show();
    EXPECT_TRUE(object.ActiveSelf());
    panel.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(Bases, UIManagerFindsShowsAndHidesByPanelType) {
    Menus& menus = world.CreateObject("menus").Add<Menus>();
    Panel& panel = world.CreateObject("panel").Add<Panel>();
    menus.AddScreen(panel);
    EXPECT_EQ(menus.GetScreen<Panel>(), &panel);
    EXPECT_EQ(menus.GetScreen<OtherPanel>(), nullptr);
    menus.ShowScreen<Panel>();
    EXPECT_TRUE(panel.IsActive());
    menus.HideScreen<Panel>();
    menus.ShowScreen<OtherPanel>();  // none: nothing happens
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Bases, PoolReusesInactiveEffectsAndGrowsWhenAllAreInUse) {
    engine::Object& holder = world.CreateObject("pool");
    auto& pool = holder.Add<PoolController<Spark>>();
    pool.origin = holder;
    pool.effectTemplate = [](engine::Object& o) { o.Add<Spark>(); };
    Frame();  // the pool fills itself when the scene starts
    // No size was set, so three is the number the pool makes by itself.
    ASSERT_EQ(pool.effects.size(), 3u);
    for (auto& effect : pool.effects) {
        EXPECT_FALSE(effect->GetObject().ActiveSelf());
        EXPECT_EQ(effect->GetObject().Parent(), &holder);
        // An active object counts as in use. With all three switched on, the next GetEffect has to
        // grow the pool.
        effect->GetObject().SetActive(true);
    }
    Spark* fourth = pool.GetEffect();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(pool.effects.size(), 4u);
    // A new effect is handed out inactive and the caller switches it on. Left inactive, it would
    // count as free again, and effects[1] below would not be the only one to reuse.
    EXPECT_FALSE(fourth->GetObject().ActiveSelf());
    fourth->GetObject().SetActive(true);
    pool.effects[1]->GetObject().SetActive(false);
    EXPECT_EQ(pool.GetEffect(), pool.effects[1].Get());
    EXPECT_EQ(pool.effects.size(), 4u);

    PoolControllerMini<Spark> mini;
    mini.effectTemplate = pool.effectTemplate;
    EXPECT_TRUE(mini.effects.empty());  // a mini pool fills only when asked
    mini.ExtendPool(2);
    EXPECT_EQ(mini.effects.size(), 2u);
}

TEST(RangedList, StartInclusiveEndExclusiveElseDefault) {
    RangedList<ValuePair<std::string, int>> list;
    // The ranges meet at 10, which belongs to "high" because a start is included and an end is
    // not. For the same reason 20 falls outside both and gives the default.
    list.elements = {{{"low", 1}, 0.0f, 10.0f}, {{"high", 2}, 10.0f, 20.0f}};
    list.defaultValue = {"none", 0};
    EXPECT_EQ(list.Evaulate(0).value1, "low");
    EXPECT_EQ(list.Evaulate(9.99f).value1, "low");
    EXPECT_EQ(list.Evaulate(10).value1, "high");
    EXPECT_EQ(list.Evaulate(20).value1, "none");
    EXPECT_EQ(list.Evaulate(-1.0f).value1, "none");
}

TEST(Shuffle, KeepsTheElementsAndIsFairAndIndependent) {
    std::vector<int> one{7};
    // The vector is shuffled in place and returned by reference, so the result is the same object.
    EXPECT_EQ(&RandomExtensions::Shuffle(one), &one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> none;
    EXPECT_TRUE(RandomExtensions::Shuffle(none).empty());

    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> two{1, 2};
        swapped += RandomExtensions::Shuffle(two)[0] == 2;
    }
    // A fair shuffle puts 2 first in about 2000 of 4000 runs, with a standard deviation near 32.
    // The tolerance of 400 is over twelve times that, so chance alone practically never fails the
    // test.
    EXPECT_NEAR(swapped, kRuns / 2, kRuns / 10);

    std::vector<int> a(50), b(50);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    RandomExtensions::Shuffle(a);
    RandomExtensions::Shuffle(b);
    // Equal results would mean that each call starts from the same random state. By chance, two
    // orders of 50 elements agree once in 50 factorial.
    EXPECT_NE(a, b);
    std::sort(a.begin(), a.end());
    std::vector<int> sorted(50);
    std::iota(sorted.begin(), sorted.end(), 0);
    EXPECT_EQ(a, sorted);
}

TEST(Vector2FromAngle, CounterClockwiseFromX) {
    struct Case {
        float degrees, x, y;
    } cases[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {-90, 0, -1}, {45, 0.70710678f, 0.70710678f}};
    for (const Case& c : cases) {
        engine::Vec2 v = Utils::Vector2FromAngle(c.degrees);
        // Sine and cosine of a rounded pi are not exactly 0 at 90 or 180 degrees, so the
        // comparison needs a tolerance.
        EXPECT_NEAR(v.x, c.x, 1e-6f) << c.degrees;
        EXPECT_NEAR(v.y, c.y, 1e-6f) << c.degrees;
    }
}

}  // namespace

namespace {

// The panel follows the finger up and down within its bounds, and showing it again puts it back.
TEST(CustomScroll, FollowsTheFingerWithinItsBoundsAndResetsWhenShown) {
    engine::Engine engine;
    auto& input = engine.AddSystem<engine::Input>();
    auto& canvases = engine.AddSystem<engine::ui::CanvasSystem>();
    // At this window size one pixel of finger movement equals one unit of the panel's position, so
    // the expected values below are plain differences.
    canvases.SetWindowSize({1080, 1920});
    engine::Object& canvas = engine.CreateObject("canvas");
    canvas.Add<engine::ui::RectTransform>();
    canvas.Add<engine::ui::Canvas>();
    engine::Object& panel = engine.CreateObject("panel", &canvas);
    auto& rect = panel.Add<engine::ui::RectTransform>().At({0, 0}, {1080, 1000});
    auto& scroll = panel.Add<game::CustomScroll>();
    scroll.scrollT = &rect;
    scroll.minY = 0;
    auto frame = [&] { engine.RunFrame(engine::Time::kStep); };
    // Runs a frame for each event, so every move is handled before the position is checked.
    auto finger = [&](engine::RawPointer::Kind kind, float y) {
        input.Queue({kind, 0, {500, y}, 0});
        frame();
    };
    frame();
    struct Step {
        float fingerY, expected;
    } steps[] = {{1500, -300}, {1300, -500}, {100, -995}, {1900, 0}};
    finger(engine::RawPointer::Kind::Down, 1800);
    for (const Step& s : steps) {
        finger(engine::RawPointer::Kind::Move, s.fingerY);
        EXPECT_FLOAT_EQ(rect.position.y, s.expected) << s.fingerY;
    }
    finger(engine::RawPointer::Kind::Move, 1400);
    finger(engine::RawPointer::Kind::Up, 1400);
    // Measured from the press again, 1400 - 1800, although the finger had gone past the bound at
    // 1900. Adding up single moves from there would give -500.
    EXPECT_FLOAT_EQ(rect.position.y, -400);
    panel.SetActive(false);
    // Switching the panel on resets the position at once, without a frame in between.
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(rect.position.y, 0);
}

}  // namespace
