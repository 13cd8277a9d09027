#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.hpp"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    Engine engine;
    Tweens& tweens = engine.AddSystem<Tweens>();
    Object& object = engine.CreateObject("box");
    Transform& t = object.GetTransform();
    float value = 0.0f;

    TweenHandle Value(float end, float duration) {
        return Tween::To(
            object, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Run(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds / 0.1f)); frames > 0; --frames)
            tweens.Advance(0.1f, 0.1f);
    }
};

TEST(Ease, EndsAndShapes) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.05f) << e;  // no jump at the end
    }
    struct Mid {
        Ease ease;
        float at, expected;
    };
    for (const Mid& m :
         {Mid{Ease::Linear, 0.25f, 0.25f}, Mid{Ease::InQuad, 0.5f, 0.25f}, Mid{Ease::OutQuad, 0.5f, 0.75f},
          Mid{Ease::InOutCubic, 0.5f, 0.5f}, Mid{Ease::InCubic, 0.5f, 0.125f},
          Mid{Ease::OutSine, 1.0f / 3.0f, 0.5f}, Mid{Ease::OutBounce, 1.0f / 2.75f, 1.0f}}) {
        EXPECT_NEAR(Evaluate(m.ease, m.at), m.expected, 1e-5f) << static_cast<int>(m.ease);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

TEST_F(TweenTest, MovesWithDelayAndCompletesOnce) {
    t.SetLocalPosition({1, 1});
    int completed = 0, updates = 0;
    auto h = Tween::LocalMove(t, {3, 5}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    h.OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    t.SetLocalPosition({0, 0});  // the start is read when the tween first runs, after the delay
    Run(0.5f);
    EXPECT_EQ(t.LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(updates, 0);
    Run(0.5f);
    EXPECT_NEAR(t.LocalPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().y, 2.5f, 1e-5f);
    EXPECT_TRUE(h.IsPlaying());
    Run(0.6f);
    EXPECT_EQ(t.LocalPosition(), Vec2(3, 5));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());  // killed on completion
    EXPECT_FALSE(h.IsPlaying());
    h.Restart().Complete();  // a stale handle is ignored
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        bool relative;
        std::vector<float> seen;  // value after each half second of a 1 s tween from 1 to 3 (or by +2)
    };
    for (const Case& c :
         {Case{LoopType::Restart, false, {2, 3, 2, 3, 3}}, Case{LoopType::Yoyo, false, {2, 3, 2, 1, 1}},
          Case{LoopType::Incremental, true, {2, 3, 4, 5, 5}}}) {
        value = 1.0f;
        int steps = 0;
        auto h = Value(c.relative ? 2.0f : 3.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, c.type)
                     .SetRelative(c.relative);
        h.OnStepComplete([&] { ++steps; });
        for (float expected : c.seen) {
            tweens.Advance(0.25f, 0.25f);  // steps that add up exactly, to land on the loop's end
            tweens.Advance(0.25f, 0.25f);
            EXPECT_NEAR(value, expected, 1e-4f) << static_cast<int>(c.type);
        }
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, KeptTweenPlaysBackwardsRewindsAndReplays) {
    t.SetLocalPosition({0, 0});
    int rewinds = 0, completes = 0;
    auto squeeze = Tween::LocalMoveY(t, -1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    squeeze.OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completes; });
    Run(1.0f);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);  // paused from the start
    squeeze.PlayForward();
    Run(0.5f);
    EXPECT_NEAR(t.LocalPosition().y, -0.5f, 1e-5f);
    squeeze.PlayBackwards();
    EXPECT_TRUE(squeeze.IsBackwards());
    Run(0.2f);
    EXPECT_NEAR(t.LocalPosition().y, -0.3f, 1e-5f);
    Run(1.0f);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(squeeze.IsPlaying());
    squeeze.PlayForward();
    Run(2.0f);
    EXPECT_EQ(t.LocalPosition().y, -1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(squeeze.IsActive());  // kept for replay
    EXPECT_TRUE(squeeze.IsComplete());
    squeeze.Rewind();
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    EXPECT_EQ(rewinds, 2);
    squeeze.Complete();
    EXPECT_EQ(t.LocalPosition().y, -1.0f);
    EXPECT_EQ(completes, 2);
    squeeze.Kill();
    EXPECT_FALSE(squeeze.IsActive());
}

TEST_F(TweenTest, DroppedWithItsOwnerAndKilledSafely) {
    Object& other = engine.CreateObject("other");
    bool called = false;
    auto h = Tween::Scale(other.GetTransform(), 2.0f, 1.0f).OnComplete([&] { called = true; });
    auto own = Value(5.0f, 1.0f);
    Run(0.5f);
    engine.Destroy(other);
    engine.RunFrame(0.0);  // destroyed at the end of the frame
    EXPECT_FALSE(h.IsActive());
    Run(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(value, 5.0f);  // the other owner's tween went on
    EXPECT_FALSE(own.IsActive());

    // A tween that kills itself from its own callback, and a kill that completes.
    auto self = Value(1.0f, 1.0f);
    self.OnUpdate([&] { self.Kill(); });
    Run(0.1f);
    EXPECT_FALSE(self.IsActive());
    value = 0.0f;
    Value(7.0f, 10.0f).Kill(true);
    EXPECT_EQ(value, 7.0f);
    for (int how = 0; how < 3; ++how) {  // killed from its own callback while a call on it runs
        auto h = Value(2.0f, 1.0f).SetAutoKill(false);
        h.OnComplete([h]() mutable { h.Kill(); }).OnRewind([h]() mutable { h.Kill(); });
        Run(0.2f);
        if (how == 0) h.Complete();
        if (how == 1) h.Kill(true);
        if (how == 2) h.Rewind();
        EXPECT_FALSE(h.IsActive()) << how;
    }
    Run(0.1f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    engine.GetTime().timeScale = 0.0f;
    value = 0.0f;
    float scaled = 0.0f;
    Value(1.0f, 0.5f).SetUnscaled().SetEase(Ease::Linear);
    Tween::To(
        object, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    for (int i = 0; i < 15; ++i) engine.RunFrame(Time::kStep);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
    std::string log;
    float other = 0.0f;
    value = 0.0f;
    auto s = Tween::Sequence(object);
    s.Append(Value(1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::To(
                  object, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 2.0f)
                  .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log += "c"; })
        .Append(Value(3.0f, 1.0f).SetEase(Ease::Linear))  // starts from 1, where the first one ended
        .InsertCallback(0.5f, [&] { log += "i"; })
        .OnStepComplete([&] { log += "s"; })
        .OnComplete([&] { log += "done"; });
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_NEAR(other, 1.0f, 1e-5f);
    EXPECT_EQ(log, "i");
    Run(2.0f);  // 2.5 s: the interval is over, the callback ran
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_EQ(other, 4.0f);
    EXPECT_EQ(log, "ic");
    Run(0.5f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    Run(1.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(log, "icsdone");
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Freed tweens are kept and made again: a new tween carries nothing of the one whose memory it
// takes, and a handle to the old one does not reach the new.
TEST_F(TweenTest, ANewTweenStartsFreshInAFreedOnesPlace) {
    int oldCalls = 0;
    for (int round = 0; round < 3; ++round) {  // a ring that starts again and again
        auto old = Tween::Sequence(object)
                       .Append(Value(5.0f, 0.2f).SetRelative().SetLoops(2, LoopType::Yoyo).SetDelay(0.1f))
                       .AppendCallback([&] { ++oldCalls; })
                       .SetLoops(2)
                       .SetUnscaled()
                       .OnUpdate([&] { ++oldCalls; });
        Run(0.2f);
        old.Kill();
        Run(0.1f);  // swept: its nodes wait for reuse
        EXPECT_FALSE(old.IsActive());

        const int before = oldCalls;
        value = 0.0f;
        auto fresh = Tween::Sequence(object).Append(Value(2.0f, 1.0f));
        old.Kill(true);  // stale: reaches nothing
        EXPECT_TRUE(fresh.IsActive());
        EXPECT_FLOAT_EQ(fresh.Duration(), 1.0f);
        tweens.Advance(0.0f, 0.5f);  // not unscaled: real time alone does not move it
        EXPECT_EQ(value, 0.0f);
        Run(0.5f);
        EXPECT_NEAR(value, 2.0f * Evaluate(Ease::OutQuad, 0.5f), 1e-5f);  // no delay, not relative
        Run(0.6f);
        EXPECT_EQ(value, 2.0f);  // one loop
        EXPECT_FALSE(fresh.IsActive());
        EXPECT_EQ(oldCalls, before);
    }
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, LoopingSequenceRestartsItsChildrenAndCallbacks) {
    int calls = 0;
    value = 0.0f;
    auto s = Tween::Sequence(object)
                 .Append(Value(1.0f, 0.5f).SetEase(Ease::Linear))
                 .Append(Value(0.0f, 0.5f).SetEase(Ease::Linear))
                 .InsertCallback(0.2f, [&] { ++calls; })
                 .SetLoops(3);
    Run(1.2f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_EQ(calls, 2);
    Run(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());

    // A sequence in a sequence plays in its place and goes with it.
    value = 0.0f;
    auto inner = Tween::Sequence(object).Append(Value(1.0f, 0.5f).SetEase(Ease::Linear));
    auto outer = Tween::Sequence(object).AppendInterval(0.5f).Append(inner);
    Run(0.7f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    outer.Kill();
    Run(0.5f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_FALSE(inner.IsActive());

    // A delayed call is a sequence of nothing; killing its owner drops it.
    int fired = 0;
    Tween::DelayedCall(object, 0.3f, [&] { ++fired; });
    auto dropped = Tween::DelayedCall(engine.CreateObject("gone"), 0.3f, [&] { fired += 10; });
    engine.Destroy(*engine.Find("gone"));
    engine.RunFrame(0.0);
    Run(0.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(dropped.IsActive());
}

}  // namespace
