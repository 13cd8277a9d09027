// Draws the HUD over a level, the pause panel and the win and fail screens with the real
// renderer into the test's screenshot folder, for a look next to the design picture.
#include "engine/graphics/renderer.hpp"
#include "game/player/bonuses.hpp"
#include "hud_fixture.hpp"
#include "support/harness.hpp"

namespace playmode_test {
namespace {

class HudLook : public HudFixture {
  protected:
    HudLook() {
        canvases->SetTextEngine(nullptr);
        renderer = &world.AddSystem<engine::Renderer>(540, 960);
        canvases->AttachTo(*renderer);
    }
    bool Shoot(const char* name) {
        Frames(2);
        return renderer->Capture((support::ScreenshotFolder() / (std::string(name) + ".png")).string());
    }
    engine::Renderer* renderer = nullptr;
};

TEST_F(HudLook, DrawsTheHudAndItsScreens) {
    using game::BlockType;
    using game::Bonuses;
    level.results = {.plays = 300, .wins = 30, .fails = 270};  // a hard level
    level.results.TimeBestScore = 14.2f;
    level.results.JumpBestScore = 5;
    level.results.JumpLandBestScore = 4;
    level.results.TimeBestScore_Owner = "Ana";
    level.StructInfo.WinCondition = {BlockType::jumpPlus, BlockType::dashBonusBlock};
    level.StructInfo.PlayerSpawnPoint = {3, 2, 0};
    level.StructInfo.FinishPosition = {14, 6, 0};
    for (int x = 0; x < 18; ++x) {
        game::Block floor;
        floor.BlockType = BlockType::defaultBlock;
        floor.BlockPosition = {x, 1, 0};
        floor.ConnectedBlockPos = {-1, -1, -1};
        level.StructInfo.BlockTiles.push_back(floor);
    }
    Play();
    PlaymodeUIManager::SetTimeLimitText(47);
    PlaymodeUIManager::SetAllJumpsLimitText(3);
    PlaymodeUIManager::SetGroundJumpsLimitText(2);
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 2);
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 3);
    PlaymodeUIManager::AddBonus(Bonuses::Yellow, 1);
    PlaymodeUIManager::UseBonus(Bonuses::LightBlue);
    PlaymodeUIManager::SetScore(2);
    EXPECT_TRUE(Shoot("hud"));
    PlaymodeUIManager::ShowWinConditionText();
    EXPECT_TRUE(Shoot("hint"));
    Seconds(1.0f);

    Hud().OnPauseButtonCLick();
    EXPECT_TRUE(Shoot("pause"));
    Hud().OnPauseButtonCLick();

    PlaymodeManager::OnGameOver(false);
    EXPECT_TRUE(Shoot("fail"));

    Hud().OnRestartButtonClick();
    Frames(2);
    Win().Init(12.483f, 7, 4, false);
    Win().SetPanels(false);
    Win().Show();
    EXPECT_TRUE(Shoot("win"));

    // An online level: votes and sharing in place of publishing and editing.
    Hud().OnRestartButtonClick();
    Frames(2);
    LevelBuilder::SetOnlineLevel();
    Win().Init(12.483f, 7, 4, true);
    Win().SetPanels(true);
    Win().Show();
    EXPECT_TRUE(Shoot("win_online"));
}

}  // namespace
}  // namespace playmode_test
