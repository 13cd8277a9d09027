// Decorative effects: spark bursts, frame-by-frame explosions, falling stars and spinning gears.
#include <gtest/gtest.h>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/particle_graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/foundation/effects/explosion_effect.hpp"
#include "game/foundation/effects/falling_star.hpp"
#include "game/foundation/effects/gear_rotate.hpp"
#include "game/foundation/effects/gold_button_blink.hpp"
#include "game/foundation/effects/spark_pool.hpp"

namespace {

using engine::Color;
using engine::Vec2;

// Fixture with one engine and its tween system. The engine member must stay above the tweens
// reference, because members are initialised in declaration order and the reference comes from a
// call on the engine.
class Effects : public ::testing::Test {
  protected:
    Effects() { engine::log::SetQuiet(true); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    // Turns seconds into whole frames at 60 a second, rounding to the nearest: 1.9 s gives 114
    // frames and 0.25 s gives 15. Checks close to a time limit therefore keep a few frames of
    // distance from it.
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Engine engine;
    engine::Tweens& tweens = engine.AddSystem<engine::Tweens>();
};

TEST_F(Effects, SparksGoBehindTheirObjectOrInsideAnOrphanAndLastTwoSeconds) {
    auto& pool = engine.CreateObject("sparks").Add<game::SparkPool>();
    pool.effectTemplate = [](engine::Object& o) { o.Add<engine::ParticleSystem>().bursts = {{0, 5}}; };
    // One frame runs before the static instance is checked, since GetSpark takes no pool argument
    // and is called on the class.
    Frame();
    ASSERT_EQ(game::SparkPool::instance.Get(), &pool);

    engine::Object& panel = engine.CreateObject("panel");
    // The panel is scaled by three so that the local scale of 1 checked below shows that the spark
    // takes on its parent's scale instead of cancelling it.
    panel.GetTransform().SetLocalScale({3, 3});
    engine::Object& button = engine.CreateObject("button", &panel);
    button.GetTransform().SetPosition({2, 1});
    // The spark's order is derived from this value: 5 minus 1 gives the 4 expected below.
    button.Add<engine::SpriteRenderer>().orderInLayer = 5;
    engine::Object& orphan = engine.CreateObject("orphan");
    orphan.GetTransform().SetPosition({-1, -1});

    const Color gold{1, 0.8f, 0.2f, 1};
    engine::Object* beside = game::SparkPool::GetSpark(gold, button);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->Parent(), &panel);
    EXPECT_EQ(beside->GetTransform().Position(), (Vec2{2, 1}));
    EXPECT_EQ(beside->GetTransform().LocalScale(), (Vec2{1, 1}));
    auto* system = beside->Get<engine::ParticleSystem>();
    EXPECT_EQ(system->orderInLayer, 4);  // just behind the button
    EXPECT_EQ(system->colorA, gold);
    EXPECT_EQ(system->colorB, gold);

    // The orphan has no parent to hold a sibling, so the spark becomes its child. The explicit 7,
    // 8 replaces the orphan's own position of -1, -1.
    engine::Object* inside = game::SparkPool::GetSpark(gold, orphan, 7, 8);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Parent(), &orphan);
    EXPECT_EQ(inside->GetTransform().Position(), (Vec2{7, 8}));
    EXPECT_NE(inside, beside);  // never reused

    // Handles can still be asked after the sparks are destroyed, while the raw pointers must not
    // be used once the two seconds are over.
    engine::Handle<engine::Object> a(beside), b(inside);
    Seconds(1.9f);
    EXPECT_TRUE(a.Alive());
    // Brings the total to 2.1 s, just past the two-second life, where the check before it stood at
    // 1.9 s.
    Seconds(0.2f);
    EXPECT_FALSE(a.Alive());
    EXPECT_FALSE(b.Alive());
}

// A button in a scrolled list throws its spark beside the list, so the list's clip and scrolling
// leave it alone, yet over the button's own place and out of every layout.
TEST_F(Effects, ASparkButtonInAListThrowsAnInterfaceSparkOverItself) {
    namespace eui = engine::ui;
    // The press has to travel from the input queue through the event system to the button, so all
    // three systems are added before the objects are built.
    auto& input = engine.AddSystem<engine::Input>();
    auto& canvases = engine.AddSystem<eui::CanvasSystem>();
    engine.AddSystem<eui::EventSystem>();
    canvases.SetWindowSize({1080, 1920});
    auto& pool = engine.CreateObject("sparks").Add<game::SparkPool>();
    // The interface version of the template: the particles stay in the object's own space, are not
    // drawn in the world, and are shown through a ParticleGraphic on a RectTransform.
    pool.effectTemplate = [](engine::Object& o) {
        o.Add<eui::RectTransform>();
        auto& system = o.Add<engine::ParticleSystem>();
        system.worldSpace = false;
        system.drawInWorld = false;
        system.bursts = {{0, 5}};
        o.Add<eui::ParticleGraphic>();
    };
    engine::Object& canvas = engine.CreateObject("canvas");
    canvas.Add<eui::RectTransform>();
    canvas.Add<eui::Canvas>();
    engine::Object& list = engine.CreateObject("list", &canvas);
    list.Add<eui::RectTransform>().At({0, 0}, {1080, 1000}, {0, 400});
    list.Add<eui::Image>();
    auto& scroll = list.Add<eui::ScrollView>();
    engine::Object& rows = engine.CreateObject("rows", &list);
    auto& rowsRect = rows.Add<eui::RectTransform>().Stretch();
    scroll.content = &rowsRect;
    engine::Object& button = engine.CreateObject("button", &rows);
    button.Add<eui::RectTransform>().At({0, 0}, {300, 150}, {100, 200});
    button.Add<eui::Image>();
    auto& sparks = button.Add<game::SparkButton>();
    sparks.SetColor({1, 0, 0, 1});
    // A frame passes before the button's screen rectangle is read, as the press point is taken
    // from it.
    Frame();

    const Vec2 at = button.Get<eui::RectTransform>()->ScreenRect().Center();
    // Press and release go to the same point in separate frames, which together make one click.
    input.Queue({engine::RawPointer::Kind::Down, 0, at, 0});
    Frame();
    input.Queue({engine::RawPointer::Kind::Up, 0, at, 0});
    Frame();

    engine::Object* spark = nullptr;
    // Only direct children of the canvas are searched, so a spark placed under the list or its
    // rows would not be found and the assertion after the loop would fail.
    for (engine::Object* child : canvas.Children()) {
        if (child->Get<engine::ParticleSystem>()) spark = child;
    }
    ASSERT_TRUE(spark) << "no spark beside the list";
    EXPECT_EQ(spark->Get<engine::ParticleSystem>()->colorA, (Color{1, 0, 0, 1}));
    ASSERT_TRUE(spark->Get<eui::LayoutElement>());
    EXPECT_TRUE(spark->Get<eui::LayoutElement>()->ignoreLayout);
    const Vec2 centre = spark->Get<eui::RectTransform>()->LocalRect().Center();
    const Vec2 expected = button.Get<eui::RectTransform>()->LocalRect().Center();
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);
}

TEST_F(Effects, AnExplosionShowsEachFrameForAnEqualShareAndThenGoes) {
    // An animation of n frames is cut into n + 1 equal shares, the first showing nothing. "Start"
    // has four frames in 1 s, so 0.2 s each; "Big" has one frame in 0.5 s, so 0.25 s each.
    auto make = [](engine::Object& o) {
        o.Add<engine::SpriteRenderer>();
        auto& explosion = o.Add<game::ExplosionEffect>();
        explosion.animations = {{"Start", 1.0f, {"f0", "f1", "f2", "f3"}}, {"Big", 0.5f, {"b0"}}};
    };
    engine::Object& o = engine.Instantiate(make);
    engine::Handle<engine::Object> handle(o);
    auto* sprite = o.Get<engine::SpriteRenderer>();
    auto& explosion = *o.Get<game::ExplosionEffect>();
    // One frame each 0.2 s after a first empty 0.2 s.
    const struct {
        float at;
        const char* frame;
    } timeline[] = {{0.15f, ""}, {0.25f, "f0"}, {0.45f, "f1"}, {0.65f, "f2"}, {0.85f, "f3"}};
    float now = 0;
    for (const auto& step : timeline) {
        // The times in the table count from the start, so only the difference is run: from 0.15 to
        // 0.25 is six frames. Each sample after the first falls 0.05 s behind a frame change.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(sprite->sprite, step.frame) << step.at;
    }
    explosion.PlayAnim("none");  // unknown: the running one goes on
    // The clock stands at 0.95 s here, still within the last share. The next 0.1 s takes it to
    // 1.05 s, past the end of the animation, and the object is gone.
    Seconds(0.1f);
    EXPECT_EQ(sprite->sprite, "f3");
    Seconds(0.1f);
    EXPECT_FALSE(handle.Alive());

    engine::Object& other = engine.Instantiate(make);
    engine::Handle<engine::Object> second(other);
    Seconds(0.3f);
    // The switch comes at 0.3 s and restarts the count: b0 is due at 0.55 s and is seen at 0.6 s,
    // the end is due at 0.8 s and is checked at 0.85 s.
    other.Get<game::ExplosionEffect>()->PlayAnim("Big");  // replaces "Start": 0.25 s, then b0, then gone
    Seconds(0.3f);
    EXPECT_EQ(other.Get<engine::SpriteRenderer>()->sprite, "b0");
    Seconds(0.25f);
    EXPECT_FALSE(second.Alive());
}

TEST_F(Effects, TheSpawnerDropsStarsAcrossItsRectangleWhileShown) {
    int made = 0;
    std::vector<Vec2> starts;
    engine::Object& panel = engine.Instantiate(
        [&](engine::Object& o) {
            auto& spawner = o.Add<game::StarsSpawner>();
            // Around the centre 100, 50 this rectangle spans x from 95 to 105 and y from 48 to 52.
            // Stars start 512 above its top edge, and the end height lies 512 below its bottom
            // edge.
            spawner.size = {10, 4};
            spawner._delay = 0.5f;
            spawner._star = [&](engine::Object& star) {
                ++made;
                starts.push_back(star.GetTransform().Position());
            };
        },
        {100, 50});
    EXPECT_FLOAT_EQ(game::FallingStar::Y(), 48 - 512.0f);
    EXPECT_EQ(made, 1);  // the first at once
    // With a delay of 0.5 s, stars fall due at 0, 0.5 and 1.0 s, which makes three by 1.1 s.
    Seconds(1.1f);
    EXPECT_EQ(made, 3);
    for (Vec2 at : starts) {
        EXPECT_GE(at.x, 95);
        EXPECT_LE(at.x, 105);
        EXPECT_FLOAT_EQ(at.y, 52 + 512.0f);
    }
    panel.SetActive(false);
    Seconds(1.0f);
    EXPECT_EQ(made, 3);
    // Showing the panel again drops a star at once, without first waiting out the delay.
    panel.SetActive(true);
    EXPECT_EQ(made, 4);
}

TEST_F(Effects, AFallingStarFallsToTheEndHeightLeavingPlumes) {
    // The end height is static and shared by all stars, so the test sets its own instead of
    // depending on what an earlier spawner left there.
    game::FallingStar::SetY(-512 - 10);
    engine::Object& parent = engine.CreateObject("panel");
    int plumes = 0;
    engine::Object& star = engine.Instantiate(
        [&](engine::Object& o) {
            auto& falling = o.Add<game::FallingStar>();
            // Both values of the pair are equal, which leaves one known speed to compute the
            // expected positions from.
            falling._speed = {1034, 1034};
            falling._size = {2, 2};
            falling._frequency = 10;
            falling._plume = [&](engine::Object&) { ++plumes; };
        },
        {0, 10 + 512}, 0, &parent);
    engine::Handle<engine::Object> handle(star);
    Frame();
    EXPECT_EQ(star.GetTransform().LocalScale(), (Vec2{2, 2}));
    Seconds(0.5f);
    // 1044 units at 1034 a second: the whole height plus 1024.
    EXPECT_NEAR(star.GetTransform().Position().y, 522 - 1034 * 0.5f, 20);
    EXPECT_GE(plumes, 4);
    // The whole fall takes 1044 / 1034, about 1.01 s, and the clock now stands at about 1.07 s.
    // The tolerance of 20 in the height check above covers one frame of fall, about 17 units.
    Seconds(0.55f);
    EXPECT_FALSE(handle.Alive());

    // A drifter moves along its own axes: turned a quarter, "down" is to the right.
    engine::Object& drifter = engine.CreateObject("drifter", &parent);
    // Turned by 90 degrees, the direction 0, -2 becomes 2, 0 in the parent's axes, so half a
    // second moves the drifter by 1 in x and leaves y alone.
    drifter.GetTransform().SetAngle(90);
    drifter.Add<game::FailingStar>().dir = {0, -2};
    Seconds(0.5f);
    EXPECT_NEAR(drifter.GetTransform().Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(drifter.GetTransform().Position().y, 0.0f, 1e-4f);
}

// A quarter of the two-second duration is run in each case. 89.75 is a quarter of 359 degrees and
// 90 a quarter of 360; the tolerance of 4 leaves room for one frame of turning, which is 3
// degrees.
TEST_F(Effects, GearsTurnOnceADurationEitherWay) {
    struct Case {
        bool flip, useUpdate;
        float afterQuarter;
    };
    for (Case c : {Case{false, false, 89.75f}, Case{true, false, -89.75f}, Case{false, true, 90},
                   Case{true, true, -90}}) {
        // Numbers the case in a failure message from 0 to 3: flip without useUpdate shows as 2.
        SCOPED_TRACE(c.flip * 2 + c.useUpdate);
        engine::Object& o = engine.CreateObject("gear");
        auto& gear = o.Add<game::GearRotate>();
        gear._flip = c.flip;
        gear.useUpdate = c.useUpdate;
        gear._duration = 2;
        // The start angle is read after the gear's first frame, so whatever it does on starting is
        // not counted as turning.
        Frame();
        const float start = o.GetTransform().LocalAngle();
        Seconds(0.5f);
        EXPECT_NEAR(o.GetTransform().LocalAngle() - start, c.afterQuarter, 4.0f);
        engine.Destroy(o);
        Frame();
    }
}

TEST_F(Effects, TheGoldShineBlinksAndHidesWhileAFingerIsDown) {
    auto& input = engine.AddSystem<engine::Input>();
    engine::Object& o = engine.CreateObject("button");
    auto& gold = o.Add<engine::ui::Image>();
    gold.color.a = 0;
    // The object is inactive while the component is added, so that gold is already assigned when
    // SetActive(true) switches it on.
    o.SetActive(false);
    o.Add<game::GoldButtonBlink>().gold = gold;
    o.SetActive(true);
    // The alpha is at its peak at 1 s and again at 6 s, so one cycle lasts five seconds, rest
    // included.
    const struct {
        float at, alpha;
    } cycle[] = {{1.0f, 1.0f}, {2.0f, 0.0f}, {4.0f, 0.0f}, {6.0f, 1.0f}};  // in, out, a rest, and again
    float now = 0;
    for (const auto& point : cycle) {
        Seconds(point.at - now);
        now = point.at;
        EXPECT_NEAR(gold.color.a, point.alpha, 0.05f) << point.at;
    }
    // No event system is added in this test, so the press counts without having to hit the button.
    // Hiding works by disabling the image, not through its alpha.
    input.Queue({engine::RawPointer::Kind::Down, 0, {10, 10}});
    Frame();
    EXPECT_FALSE(gold.Enabled());
    input.Queue({engine::RawPointer::Kind::Up, 0, {10, 10}});
    Frame();
    EXPECT_TRUE(gold.Enabled());
}

}  // namespace
