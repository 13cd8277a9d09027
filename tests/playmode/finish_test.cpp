#include "content/playmode/play_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "play_fixture.hpp"

namespace playmode_test {
namespace {

class Finish : public PlayFixture {
  protected:
    game::WinPlatform& Make() {
        engine::Object& object = world.Instantiate(content::AssembleFinish, {3, 3});
        auto& finish = *object.Get<game::WinPlatform>();
        finish.circle = [this](engine::Object& ring) {
            ring.name = "ring";
            ++rings;
        };
        return finish;
    }
    std::string Sprite(game::WinPlatform& finish) {
        return finish.GetObject().Get<engine::SpriteRenderer>()->sprite;
    }
    int rings = 0;
};

TEST_F(Finish, OpeningAgainRestartsTheRingsWithoutDoublingThem) {
    for (int opens : {1, 2}) {
        rings = 0;
        game::WinPlatform& finish = Make();
        for (int i = 0; i < opens; ++i) finish.SetState(true);
        Seconds(3.05f);
        EXPECT_EQ(rings, 3 + opens) << opens;  // one ring at each opening, then one a second
        finish.SetState(false);
        Seconds(2.0f);
        EXPECT_EQ(rings, 3 + opens);
    }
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
