#include <algorithm>

#include "content/playmode/play_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/foundation/effects/touch_effect.hpp"
#include "play_fixture.hpp"

namespace playmode_test {
namespace {

// Notes each showing of a ring (not the moment it is made, hidden, for the finish's rings):
// where it is and the scale it starts from.
struct Shown : engine::Component {
    std::vector<std::pair<engine::Vec2, float>>* shown = nullptr;
    void OnEnable() override {
        if (!GetObject().Get<game::TouchEffect>()->inPool) return;
        shown->emplace_back(GetTransform().Position(), GetTransform().LocalScale().x);
    }
};

class Finish : public PlayFixture {
  protected:
    /// The shipped finish, its rings noted as they are made and shown.
    game::WinPlatform& Make() {
        engine::Object& object = world.Instantiate(content::AssembleFinish, {3, 3});
        auto& finish = *object.Get<game::WinPlatform>();
        finish.circle = [this, ring = finish.circle](engine::Object& o) {
            ring(o);
            o.Add<Shown>().shown = &shown;
            made.emplace_back(o);
        };
        return finish;
    }
    std::string Sprite(game::WinPlatform& finish) {
        return finish.GetObject().Get<engine::SpriteRenderer>()->sprite;
    }
    int Alive() const {
        return static_cast<int>(
            std::count_if(made.begin(), made.end(), [](const auto& h) { return h.Alive(); }));
    }
    std::vector<std::pair<engine::Vec2, float>> shown;
    std::vector<engine::Handle<engine::Object>> made;
};

TEST_F(Finish, OpeningAgainRestartsTheRingsWithoutDoublingThem) {
    for (int opens : {1, 2}) {
        shown.clear();
        game::WinPlatform& finish = Make();
        for (int i = 0; i < opens; ++i) finish.SetState(true);
        Seconds(3.05f);
        EXPECT_EQ(shown.size(), 3u + opens) << opens;  // one ring at each opening, then one a second
        finish.SetState(false);
        Seconds(2.0f);
        EXPECT_EQ(shown.size(), 3u + opens);
    }
}

// Each ring fades for 1.2 s, one goes out a second: two rings serve for ever, each shown at the
// finish and growing from its first scale like a new one, and they go with the finish.
TEST_F(Finish, RingsAreMadeOnceAndShownAgainAsNew) {
    game::WinPlatform& finish = Make();
    finish.SetState(true);
    Seconds(6.05f);
    EXPECT_EQ(made.size(), 2u);
    ASSERT_EQ(shown.size(), 7u);
    for (const auto& [at, scale] : shown) {
        EXPECT_EQ(at, (engine::Vec2{3, 3}));
        EXPECT_FLOAT_EQ(scale, shown.front().second);
    }
    EXPECT_EQ(Alive(), 2);
    world.Destroy(finish.GetObject());
    Frames(1);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(Finish, OnlyAnOpenFinishIsWonAndShowsTheTouch) {
    game::WinPlatform& finish = Make();
    finish.SetState(false);
    EXPECT_FALSE(finish.Contact());
    EXPECT_EQ(Sprite(finish), finish.unActive);
    finish.SetState(true);
    EXPECT_EQ(Sprite(finish), finish.active);
    EXPECT_TRUE(finish.Contact());
    EXPECT_EQ(Sprite(finish), finish.onTouch);
}

}  // namespace
}  // namespace playmode_test
