// Touch rings: pooled rings that grow and fade, double rings for jumps and trails for swipes.
#include <gtest/gtest.h>
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <vector>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"
#include "game/foundation/effects/touch_effector.hpp"

namespace {

using engine::Vec2;
using game::ClickEffectPool;
using game::TouchEffect;
using Type = ClickEffectPool::effectType;

// The timed checks of growth and fading are fractions of this, so it can change without rewriting
// them as long as it stays well above the few frames of slack.
constexpr float kDuration = 0.4f;

// Builds a template for a ring that grows from 0.5 to 1.5, so 1.0 is the middle size the tests
// look for. The lambda captures by value because it is stored and run long after this call has
// returned.
engine::Template Ring(float colourTag, bool needAlpha = true) {
    return [=](engine::Object& o) {
        o.GetTransform().SetLocalScale({0.5f, 0.5f});
        o.Add<engine::SpriteRenderer>("sprites/fx/dot.svg", Vec2{1, 1}).color = {colourTag, 0, 0, 1};
        auto& ring = o.Add<TouchEffect>();
        ring.duration = kDuration;
        ring.size = 1.5f;
        ring.needAlpha = needAlpha;
    };
}

// Fixture with one pool for each ring type and a TouchEffector on the same object. The raw
// pointers refer to components that belong to the engine, so they are valid only as long as it
// lives.
class TouchRings : public ::testing::Test {
  protected:
    TouchRings() {
        engine::log::SetQuiet(true);
        engine::Object& o = engine.CreateObject("effects");
        pools = &o.Add<ClickEffectPool>();
        // A pool's place in the list must equal the number of its type, since Shown uses the type
        // as an index. The loop treats white as the last type; one added after it would get no
        // pool here.
        for (int i = 0; i <= static_cast<int>(Type::white); ++i) {
            game::PoolControllerMini<TouchEffect> pool;
            pool.effectTemplate = Ring(static_cast<float>(i) / 10.0f);
            pool.startCount = 2;
            pools->pools.push_back(pool);
        }
        effector = &o.Add<game::TouchEffector>();
        effector->betweenDelay = 0.1f;
        effector->swipeDrawDelay = 0.05f;
        // Lets the pools fill themselves: after this frame the blue one holds its two rings,
        // neither of them showing.
        Frame();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }
    /// The shown rings of a type, as (position, colour tag).
    std::vector<Vec2> Shown(Type type) {
        std::vector<Vec2> at;
        // A ring that is waiting in the pool is inactive, so the active flag tells which are in
        // use. Empty handles are passed over.
        for (auto& h : pools->pools[static_cast<size_t>(type)].effects) {
            if (h && h->GetObject().ActiveSelf()) at.push_back(h->GetTransform().Position());
        }
        return at;
    }
    // Counting across the types catches a ring that appears in a wrong colour in addition to the
    // right one.
    size_t ShownOfAnyType() {
        size_t n = 0;
        for (int i = 0; i <= static_cast<int>(Type::white); ++i) n += Shown(static_cast<Type>(i)).size();
        return n;
    }

    engine::Engine engine;
    engine::Tweens& tweens = engine.AddSystem<engine::Tweens>();
    ClickEffectPool* pools = nullptr;
    game::TouchEffector* effector = nullptr;
};

TEST_F(TouchRings, ARingGrowsFadesAndGoesBackToItsPoolWhichGrowsOnlyWhenAllAreShowing) {
    auto& blue = pools->pools[static_cast<size_t>(Type::blue)];
    ASSERT_EQ(blue.effects.size(), 2u);
    EXPECT_EQ(ShownOfAnyType(), 0u);

    TouchEffect* ring = ClickEffectPool::SetEffect(1, 2, 0, Type::blue);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->GetTransform().Position(), (Vec2{1, 2}));
    auto* sprite = ring->GetObject().Get<engine::SpriteRenderer>();
    // The fade takes only the second half: alpha is still 1 at half the duration, 0.5 at three
    // quarters and 0 at the end.
    Seconds(kDuration / 2);
    // Halfway the ring has grown to the middle of its sizes and has not begun to fade.
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 1.0f, 0.03f);
    EXPECT_NEAR(sprite->color.a, 1.0f, 0.05f);
    Seconds(kDuration / 4);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.06f);
    // The extra 0.05 s carries the clock three frames past the end, so that rounding cannot leave
    // the ring showing.
    Seconds(kDuration / 4 + 0.05f);
    EXPECT_FALSE(ring->GetObject().ActiveSelf());  // back in the pool
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 1.5f, 1e-4f);

    // Reused: fully opaque again, and it starts from its end size on the way to the middle one.
    EXPECT_EQ(ClickEffectPool::SetEffect(0, 0, 0, Type::blue), ring);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    // Two frames are a sixth of the 0.2 s that the way from 1.5 to 1.0 takes, so the scale is near
    // 1.42 and lies between the two limits.
    Frame(2);
    EXPECT_LT(ring->GetTransform().LocalScale().x, 1.45f);
    EXPECT_GT(ring->GetTransform().LocalScale().x, 1.3f);

    // The first ring is still showing, so this call takes the other of the two prepared ones. The
    // call after it finds none idle and makes the pool grow to three.
    TouchEffect* second = ClickEffectPool::SetEffect(0, 0, 0, Type::blue);
    TouchEffect* third = ClickEffectPool::SetEffect(0, 0, 0, Type::blue);
    EXPECT_NE(second, ring);
    EXPECT_NE(third, second);
    EXPECT_EQ(blue.effects.size(), 3u);
}

TEST_F(TouchRings, ARingOutsideAPoolAnimatesOnceAndRemovesItself) {
    // The ring is instantiated directly, so no pool is there to take it back and it destroys
    // itself at the end. It also runs without the alpha fade.
    engine::Object& o = engine.Instantiate(Ring(0.0f, false), {3, 3});
    engine::Handle<engine::Object> handle(o);
    Seconds(kDuration / 2);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 0.03f);  // from 0.5 to 1.5 over the whole time
    Seconds(kDuration / 2 + 0.05f);
    EXPECT_FALSE(handle.Alive());
}

// An interface ring is drawn by its image at its rectangle's scale: both change, not the transform.
TEST_F(TouchRings, AnInterfaceRingGrowsByItsRectangleAndFadesItsImage) {
    engine::Object& o = engine.Instantiate([](engine::Object& ring) {
        ring.Add<engine::ui::RectTransform>().scale = 0.5f;
        ring.Add<engine::ui::Image>().color = {1, 1, 1, 1};
        auto& effect = ring.Add<TouchEffect>();
        effect._isSprite = false;
        effect.duration = kDuration;
        effect.size = 1.5f;
    });
    engine::Handle<engine::Object> handle(o);
    auto* rect = o.Get<engine::ui::RectTransform>();
    auto* image = o.Get<engine::ui::Image>();
    Seconds(kDuration / 2);
    EXPECT_NEAR(rect->scale, 1.0f, 0.03f);
    EXPECT_NEAR(image->color.a, 1.0f, 0.05f);
    Seconds(kDuration / 4);
    EXPECT_NEAR(image->color.a, 0.5f, 0.06f);
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec2{1, 1}));
    Seconds(kDuration / 4 + 0.05f);
    EXPECT_FALSE(handle.Alive());
}

// Each case runs on pools that are idle again. Invincible outranks both other flags, rage outranks
// the bunny hop, and blue remains when no flag is set.
TEST_F(TouchRings, JumpsLeaveADoubleRingInTheColourOfWhatTheyDid) {
    struct Case {
        bool bhop, rage, invincible;
        Type expected;
    };
    const Case cases[] = {
        {false, false, false, Type::blue}, {true, false, false, Type::green},
        {true, true, false, Type::purple}, {true, false, true, Type::red},  // an invincible bunny hop is red
        {false, true, true, Type::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        game::TouchEffector::CreateJumpTouchEffect({4, 5}, c.bhop, c.rage, c.invincible);
        EXPECT_EQ(Shown(c.expected), (std::vector<Vec2>{{4, 5}}));
        EXPECT_EQ(ShownOfAnyType(), 1u);
        // The first ring shows at once and the second after the 0.1 s delay. 0.12 s rounds to
        // seven frames, about 0.117 s, which is just past it.
        Seconds(0.12f);
        EXPECT_EQ(Shown(c.expected).size(), 2u);
        // Both rings need about 0.5 s in all, so a full second empties the pools before the next
        // case counts them.
        Seconds(1.0f);
        EXPECT_EQ(ShownOfAnyType(), 0u);
    }

    // The second ring comes on real time, paused game or not.
    engine.GetTime().timeScale = 0;
    game::TouchEffector::CreateBlackTouchEffect({0, 0});
    Seconds(0.12f);
    EXPECT_EQ(Shown(Type::black).size(), 2u);
    engine.GetTime().timeScale = 1;
}

TEST_F(TouchRings, ASwipeLeavesRingsOneUnitApartAndOneAtItsEnd) {
    struct Case {
        Vec2 from, to;
        std::vector<Vec2> rings;
    };
    // Rings are set for each whole unit of length, counted from the start, and one at the end. A
    // length of 3.7 gives 0, 1 and 2 and then 3.7, with none at 3; a length of 0.5 has no whole
    // unit and gives the end alone.
    const Case cases[] = {
        {{0, 0}, {3.7f, 0}, {{0, 0}, {1, 0}, {2, 0}, {3.7f, 0}}},
        {{1, 1}, {1, 1.5f}, {{1, 1.5f}}},  // shorter than a unit: its end only
        {{2, 2}, {2, 2}, {{2, 2}}},
    };
    for (const Case& c : cases) {
        game::Swipe swipe;
        swipe.startPoint = c.from;
        swipe.endPoint = c.to;
        swipe.magnitude = (c.to - c.from).Length();
        game::TouchEffector::DrawSwipe(swipe);
        // Long enough for the last ring of the longest swipe, about 0.15 s after the first at 0.05
        // s a ring, and shorter than the 0.4 s after which the first would vanish.
        Seconds(0.3f);
        std::vector<Vec2> shown = Shown(Type::yellow);
        // Shown lists rings in pool order, which need not be the order they were drawn in. Sorting
        // by x, then y, makes the lists comparable.
        auto byX = [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
        std::sort(shown.begin(), shown.end(), byX);
        ASSERT_EQ(shown.size(), c.rings.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].x, c.rings[i].x, 1e-4f);
            EXPECT_NEAR(shown[i].y, c.rings[i].y, 1e-4f);
        }
        Seconds(1.0f);
    }
}

}  // namespace
