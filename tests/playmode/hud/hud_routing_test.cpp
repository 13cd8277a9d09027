// The HUD's part in a level's life: loading, the level's end, pause, restart, exit and edit.
#include "engine/ui/image.hpp"
#include "game/playmode/hud/pause_screen.hpp"
#include "hud_fixture.hpp"

namespace playmode_test {
namespace {

class HudRouting : public HudFixture {};

// Registers the play scene's index a second time, which must replace the fixture's builder, with
// the HUD now built last. The loading text can still be read after Play() because the screen is
// hidden and not destroyed.
TEST_F(HudRouting, LoadingScreenNamesTheLevelAndGoesWhenTheLevelIsBuilt) {
    // Built into the scene before play mode, and its start still comes first if built after.
    world.RegisterScene(game::scene_index::kPlaymode, "Playmode", [](engine::Engine& w) {
        content::BuildPlayScene(w, RobotTemplate());
        content::BuildPlayHud(w);
    });
    Play();
    PlaymodeUIManager& hud = Hud();
    EXPECT_EQ(hud.enterScreenText->text, "Level: Clock Tower\nCreator: Ana\nLoading...");
    EXPECT_FALSE(Shown(hud.enterScreen));
    EXPECT_FALSE(hud.enterScreen->IsActive());
}

// The first report empties _GameOver, so the opposite report that follows has no listener and the
// screens stay as they are. Play() in each round loads a new scene that listens again.
TEST_F(HudRouting, TheFirstEndReportWinsAndLaterOnesFindNobody) {
    struct Case {
        bool win;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.win ? "win" : "loss");
        Play();
        PlaymodeManager::OnGameOver(c.win);
        EXPECT_EQ(Shown(Hud()._winScreen), c.win);
        EXPECT_EQ(Shown(Hud()._lostScreen), !c.win);
        EXPECT_EQ(PlaymodeManager::_GameOver.Count(), 0u);
        // A loss is reported every frame; the other screen never follows.
        PlaymodeManager::OnGameOver(!c.win);
        Frames(2);
        EXPECT_EQ(Shown(Hud()._winScreen), c.win);
        EXPECT_EQ(Shown(Hud()._lostScreen), !c.win);
    }
}

// The retries are set after Play() and read when the panel opens, which shows the plain count, 2.
// The fail screen shows the number of the try instead, one higher.
TEST_F(HudRouting, PauseButtonTogglesTimeAndThePanel) {
    Play();
    PlaymodeUIManager& hud = Hud();
    game::RetryCounter::retries = 2;
    hud.OnPauseButtonCLick();
    EXPECT_EQ(world.GetTime().timeScale, 0.0f);
    ASSERT_TRUE(Shown(hud._pauseScreen));
    EXPECT_EQ(hud._pauseButton->sprite.asset, hud._pauseButtonPr.asset);
    EXPECT_EQ(world.Find("Pause")->Get<PauseScreen>()->_retriesText->text, "2") << "restarts so far";
    Frames(3);

    hud.OnPauseButtonCLick();  // pressed again: resumes
    EXPECT_EQ(world.GetTime().timeScale, 1.0f);
    EXPECT_FALSE(Shown(hud._pauseScreen));
    EXPECT_EQ(hud._pauseButton->sprite.asset, hud._pauseButtonUnpr.asset);
}

// The count goes from 0 to 1 and the listeners are dropped in the call itself; the reload follows
// in the next frames and brings the time scale back from 0 to 1. The fail screen then shows
// retries + 1, here 2.
TEST_F(HudRouting, RestartCountsTheTryAndReloadsAtOnceEvenWhilePaused) {
    Play();
    Hud().OnPauseButtonCLick();
    Hud().OnRestartButtonClick();
    EXPECT_EQ(game::RetryCounter::retries, 1);
    EXPECT_EQ(PlaymodeManager::_GameOver.Count(), 0u);
    Frames(2);
    EXPECT_EQ(world.SceneIndex(), game::scene_index::kPlaymode);
    EXPECT_EQ(world.GetTime().timeScale, 1.0f);
    PlaymodeManager::OnGameOver(false);
    EXPECT_EQ(Fail()._retriesText->text, "2") << "the second try";
}

TEST_F(HudRouting, ExitResetsTheRetriesAndLoadsTheMenu) {
    Play();
    game::RetryCounter::retries = 4;
    PlaymodeManager::OnGameOver(false);
    Hud().OnExitButtonClick();
    EXPECT_EQ(game::RetryCounter::retries, 0);
    Frames(1);
    EXPECT_EQ(world.SceneIndex(), game::scene_index::kMenu);
    EXPECT_EQ(game::BackgroundManager::instance.Get(), nullptr) << "the kept background goes";
}

// The level is one's own, so the fail screen offers the edit button. Its click clears the 3
// retries, and the next frame is in the editor with the level's name still in _LevelForBuild.
TEST_F(HudRouting, EditOpensACopyOfTheLevelInTheEditor) {
    Play();
    game::RetryCounter::retries = 3;
    PlaymodeManager::OnGameOver(false);
    Frames(1);
    ASSERT_TRUE(Shown(Fail().editLevel));
    Fail().editLevel->onClick.Raise();
    Frames(1);
    EXPECT_EQ(world.SceneIndex(), game::scene_index::kEditor);
    EXPECT_EQ(game::RetryCounter::retries, 0);
    EXPECT_FALSE(LevelBuilder::onlineLevel);
    EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.LevelName, "Clock Tower");
}

}  // namespace
}  // namespace playmode_test
