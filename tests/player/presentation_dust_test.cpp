// The robot's dust and plumes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/presentation/plume.hpp"

namespace {

using engine::Vec2;
using game::DustRotation;
using game::PlayerParticles;

// Gives the robot a particle template that records every puff made from it. Nothing is taken out
// of puffs, so its size counts all puffs so far, including those that have already ended.
class Dust : public ::testing::Test {
  protected:
    Dust() {
        engine::log::SetQuiet(true);
        dust = &engine.CreateObject("robot").Add<PlayerParticles>();
        dust->particles = [this](engine::Object& o) {
            // A cycle of 0.1 s is six frames of 1/60 s; the frame counts in the looping test
            // follow from it.
            o.Add<engine::ParticleSystem>().duration = 0.1f;
            puffs.push_back(&o);
        };
        Frame();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }

    engine::Engine engine;
    engine::Tweens& tweens = engine.AddSystem<engine::Tweens>();
    PlayerParticles* dust = nullptr;
    std::vector<engine::Object*> puffs;
};

TEST_F(Dust, DirectionsMapToSevenRotations) {
    struct Case {
        Vec2 d;
        float x;
    };
    // Steep directions give 90 or 270 by the sign of y, flat ones 180 or 0 by the sign of x. Exact
    // diagonals look at x alone, so (1, 1) and (1, -1) share 225.
    const Case cases[] = {{{0.2f, 1}, 90}, {{0.5f, -3}, 270}, {{2, 1}, 180},  {{-2, 1}, 0},
                          {{1, 1}, 225},   {{1, -1}, 225},    {{-1, 1}, 315}, {{-1, -1}, 315}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerParticles::GetRotation(c.d), (DustRotation{c.x, 90, -90})) << c.d.x;
    // A direction this short counts as none and gives the zero rotation, the seventh result.
    EXPECT_TRUE(PlayerParticles::GetRotation({1e-6f, 0}).IsZero());
}

TEST_F(Dust, ALandingThrowsOnePuffAgainstTheMotionAndAZeroMotionNone) {
    dust->PlayOnce({1, 2}, {});
    EXPECT_TRUE(puffs.empty());
    dust->PlayOnce({1, 2}, {0, -1});  // landing: the dust goes up
    ASSERT_EQ(puffs.size(), 1u);
    engine::Transform& t = puffs[0]->GetTransform();
    EXPECT_EQ(t.Position(), (Vec2{1, 2}));
    // The puff's local x axis is the way its dust flies, so it should point against the motion.
    Vec2 out = t.TransformDirection({1, 0});
    EXPECT_NEAR(out.x, 0, 1e-5f);
    EXPECT_NEAR(out.y, 1, 1e-5f);
    dust->PlayOnce({0, 0}, {1, 0});  // sliding right: the dust goes left
    EXPECT_NEAR(puffs[1]->GetTransform().TransformDirection({1, 0}).x, -1, 1e-5f);
}

TEST_F(Dust, ASlideKeepsPuffingWhereItWasLastToldUntilStopped) {
    dust->PlayLooped({0, 0}, {1, 0});
    EXPECT_EQ(puffs.size(), 1u);
    EXPECT_TRUE(dust->Looping());
    // The new position takes effect with the next puff, which is why the second one appears at (3,
    // 0).
    dust->PlayLooped({3, 0}, {-1, 0});  // already puffing: only moves
    EXPECT_EQ(puffs.size(), 1u);
    Frame(7);  // one template cycle
    ASSERT_EQ(puffs.size(), 2u);
    EXPECT_EQ(puffs[1]->GetTransform().Position(), (Vec2{3, 0}));
    dust->UpdateTransform({5, 1}, {270, 90, -90});
    Frame(6);
    ASSERT_EQ(puffs.size(), 3u);
    EXPECT_EQ(puffs[2]->GetTransform().Position(), (Vec2{5, 1}));
    dust->PlayLooped({0, 0}, {});  // a zero direction changes nothing
    EXPECT_EQ(dust->co_pos, (Vec2{5, 1}));
    dust->Stop();
    EXPECT_FALSE(dust->Looping());
    // Five cycles' worth of frames, enough for more puffs if the loop were still running.
    Frame(30);
    EXPECT_EQ(puffs.size(), 3u);
}

TEST_F(Dust, APlumeFadesToClearWhiteShrinksAndGoes) {
    engine::Object& o = engine.CreateObject("plume");
    auto& sprite = o.Add<engine::SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};
    auto& plume = o.Add<game::Plume>();
    plume.liveTime = 0.5f;
    plume.spriteRenderers = {sprite};
    // Watches the plume's life, as the reference o must not be used once the plume has destroyed
    // itself.
    engine::Handle<engine::Object> handle(o);
    // Half of the 30 frame life: green has risen from 0 to 0.5 on the way to white, and alpha has
    // fallen from 1 to 0.5.
    Frame(15);
    EXPECT_NEAR(sprite.color.r, 1, 1e-4f);
    EXPECT_NEAR(sprite.color.g, 0.5f, 0.05f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
    EXPECT_LT(o.GetTransform().LocalScale().x, 1);
    // Brings the total to 31 frames, one past the end of its life.
    Frame(16);
    EXPECT_FALSE(handle.Alive());
}

}  // namespace
