// The real game, headless: the menu opens, Play shows training, a training level starts in play
// mode, and coming back reopens training.
#include "content/game_setup.hpp"
#include "engine/device/app.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_system.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/train_screen.hpp"
#include "game/player/player_controller.hpp"
#include "menu_world.hpp"
#include "support/separate_process.hpp"

namespace menus_test {
namespace {

class JourneyTest : public MenuWorld {};

TEST_F(JourneyTest, PickATrainingLevelAndComeBackToTraining) {
    support::RunInSeparateProcess([] {
        engine::App app({.headless = true, .width = 540, .height = 960});
        engine::Engine& world = app.GetEngine();
        content::ConfigureGame(world);
        auto steps = [&](int n) {
            for (int i = 0; i < n; ++i) app.Step(engine::App::kFrame);
        };
        // Window pixels of a reference point (the canvas is 1080 x 1920 on 540 x 960).
        auto tap = [&](engine::Vec2 reference) {
            const engine::Vec2 at = reference * 0.5f;
            app.GetInput().Queue({engine::RawPointer::Kind::Down, 0, at});
            steps(1);
            app.GetInput().Queue({engine::RawPointer::Kind::Up, 0, at});
            steps(1);
        };
        auto trainingShown = [&] {
            auto* screen = world.FindComponent<game::TrainScreen>();
            return screen && screen->GetObject().ActiveInHierarchy();
        };

        steps(3);
        ASSERT_EQ(world.SceneName(), "Menu");
        EXPECT_FALSE(trainingShown());
        tap({540, 1100});  // Play
        steps(30);
        ASSERT_TRUE(trainingShown());

        tap({540, 430 + 40 + 66});  // the first row
        steps(3);
        ASSERT_EQ(world.SceneName(), "Playmode");
        EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "First Jump");
        EXPECT_TRUE(game::LevelBuilder::trainingLevel);
        EXPECT_EQ(game::LevelBuilder::trainingLevelID, 0);
        steps(180);
        auto* robot = world.FindComponent<game::PlayerController>();
        ASSERT_NE(robot, nullptr);
        const engine::Vec2 feet = robot->GetTransform().Position();
        EXPECT_NEAR(feet.x, 3.0f, 0.5f);
        EXPECT_NEAR(feet.y, 2.0f, 0.1f) << "the robot stands on the level's floor";
        EXPECT_FALSE(robot->IsDead()) << "a training level gives time to learn";

        game::AppManager::LoadScene(game::scene_index::kMenu);
        steps(3);
        ASSERT_EQ(world.SceneName(), "Menu");
        EXPECT_TRUE(trainingShown()) << "the menu reopens the screen the level came from";
    });
}

}  // namespace
}  // namespace menus_test
