// A picture of every shipped level, whole, for the people who design and review them: written to
// the screenshots folder under the level's id. Drawing them all takes a while, so they are drawn
// only when BOPVEX_LEVEL_PICTURES is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/constructor_parameters.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "support/game_launch.hpp"
#include "tools/levelplay/level_files.hpp"
#include "tools/levelplay/level_run.hpp"

namespace {

using levelplay::ShippedLevel;

class Picture : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(Picture, ShowsTheWholeLevel) {
    if (!std::getenv("BOPVEX_LEVEL_PICTURES")) GTEST_SKIP() << "set BOPVEX_LEVEL_PICTURES to draw the levels";
    const ShippedLevel& shipped = GetParam();
    const game::Level level = levelplay::LoadShipped(shipped);
    support::Harness game(support::Game({.width = 540, .height = 960}));
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(levelplay::StartLevel(game, level));
    game.Frames(30);  // the backgrounds load a frame after the scene

    for (auto* follow : game.Engine().FindComponents<game::PlaymodeCameraBehaviour>())
        follow->SetEnabled(false);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const game::Vector2Int cells = game::ConstructorParameters{}.GetSize(level.StructInfo.levelScreens);
    const float halfHeight = std::max(cells.y / 2.0f, cells.x / 2.0f / camera->Aspect()) + 1.0f;
    camera->orthographicSize = halfHeight;
    camera->GetTransform().SetPosition({cells.x / 2.0f, cells.y / 2.0f});
    game.Frames(1);
    game.Screenshot(levelplay::TestName(shipped));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Picture, ::testing::ValuesIn(levelplay::ShippedLevels()),
                         [](const auto& info) { return levelplay::TestName(info.param); });

}  // namespace
