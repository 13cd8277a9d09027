// The real game, headless: the menu opens, Play shows training, a training level starts in play
// mode, and coming back reopens training.
#include "content/game_setup.hpp"
#include "engine/device/app.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_system.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/foundation/screen.hpp"
#include "game/menus/train_screen.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "menu_world.hpp"
#include "support/separate_process.hpp"

namespace menus_test {
namespace {

class JourneyTest : public MenuWorld {};

TEST_F(JourneyTest, PickATrainingLevelAndComeBackToTraining) {
    support::RunInSeparateProcess([] {
        engine::App app({.headless = true, .width = 270, .height = 480});
        engine::Engine& world = app.GetEngine();
        content::ConfigureGame(world);
        auto steps = [&](int n) {
            for (int i = 0; i < n; ++i) app.Step(engine::App::kFrame);
        };
        // Window pixels of a reference point (the canvas is 1080 x 1920 on 270 x 480).
        auto tap = [&](engine::Vec2 reference) {
            const engine::Vec2 at = reference * 0.25f;
            app.GetInput().Queue({engine::RawPointer::Kind::Down, 0, at});
            steps(1);
            app.GetInput().Queue({engine::RawPointer::Kind::Up, 0, at});
            steps(1);
        };
        auto trainingShown = [&] {
            auto* screen = world.FindComponent<game::TrainScreen>();
            return screen && screen->GetObject().ActiveInHierarchy();
        };

        // First launch: the start-up login, then the loading screen opens the menu (taps hurry it).
        for (int i = 0; i < 1200 && world.SceneName() != "Menu"; ++i) {
            if (i % 10 == 0) tap({540, 960});
            steps(1);
        }
        ASSERT_EQ(world.SceneName(), "Menu");
        steps(60);
        // The start-up notice of a first launch (the greeting) is closed first.
        for (auto* notice : world.FindComponents<game::Screen>())
            if (notice->GetObject().ActiveInHierarchy()) notice->Hide();
        steps(30);
        EXPECT_FALSE(trainingShown());
        tap({375, 795});  // Play
        steps(30);
        ASSERT_TRUE(trainingShown());

        // The list's panel starts at 300 with 40 of padding; rows are 112 high, 14 apart.
        tap({540, 300 + 40 + 56});  // the first row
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

        // A training level in the middle of the list: its win screen offers the next one.
        tap({540, 300 + 40 + 56 + 2 * (112 + 14)});
        steps(30);
        ASSERT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "Mind the Gap");
        const auto& finish = game::LevelBuilder::_LevelForBuild.StructInfo.FinishPosition;
        world.FindComponent<game::PlayerController>()->GetTransform().SetPosition(
            {finish.x, finish.y + 2.0f});
        steps(150);
        auto* win = world.FindComponent<game::WinScreen>();
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(win->GetObject().ActiveInHierarchy()) << "the level is won";
        EXPECT_TRUE(win->_nextTrainingButton->GetObject().ActiveInHierarchy());

        win->exit->onClick.Raise();
        steps(60);
        ASSERT_EQ(world.SceneName(), "Menu");
        ASSERT_TRUE(trainingShown());
        std::vector<bool> done;
        for (auto& row : world.FindComponent<game::TrainScreen>()->buttons) {
            done.push_back(row->completedText->ActiveSelf());
        }
        ASSERT_EQ(done.size(), 10u);
        EXPECT_EQ(done,
                  (std::vector<bool>{false, false, true, false, false, false, false, false, false, false}))
            << "the won level is marked";
    });
}

}  // namespace
}  // namespace menus_test
