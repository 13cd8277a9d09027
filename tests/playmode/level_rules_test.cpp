/*
 * Plays small levels through the play scene and checks when the rules kill the robot, open the
 * finish, stop the clocks and report the end. A test fills in `level` and calls Play(), which
 * loads the scene from it, so a later change to `level` needs another Play(). The test then calls
 * PlaymodeManager's static functions directly or lets frames run, and reads the results from the
 * manager, the robot and the HUD.
 */
#include "engine/ui/text.hpp"
#include "game/player/bonus_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "play_fixture.hpp"

namespace playmode_test {
namespace {

/// The fixture level on a floor, so that the robot stands still while the rules run.
class LevelRules : public PlayFixture {
  protected:
    // Runs after the base constructor and so replaces its spawn point. The floor covers x = 0 to
    // 11 in row 1, below the spawn.
    LevelRules() {
        for (int x = 0; x < 12; ++x) level.StructInfo.BlockTiles.push_back(At(BlockType::steelBlock, x, 1));
        level.StructInfo.PlayerSpawnPoint = {2.5f, 2.0f, 0};
    }
    // Looked up on each call, so after a second Play() it gives the new scene's robot. Call it
    // only after Play(), as nothing checks for null.
    game::PlayerController& Robot() { return *Manager().player.Get(); }
};

TEST_F(LevelRules, AJumpLimitOfNLetsNJumpsPassAndTheNextKills) {
    struct Case {
        int all, ground;
        bool (*jump)();
        int passing;  // -1: every jump passes
    } cases[] = {{3, -1, PlaymodeManager::DecreaseAllJumps, 3},
                 {-1, -1, PlaymodeManager::DecreaseAllJumps, -1},
                 {0, 0, PlaymodeManager::DecreaseAllJumps, -1},
                 {-1, 2, PlaymodeManager::DecreaseGroundJumps, 2}};
    // Each case loads the level again and expects the text to start from 1, so the counts must
    // restart with the scene. Limits of -1 and 0 both mean no limit.
    for (const Case& c : cases) {
        level.StructInfo.AllJumpsLimit = c.all;
        level.StructInfo.GroundJumpsLimit = c.ground;
        Play();
        // With a limit of 3, calls 1 to 3 return true, call 4 returns false and kills, and calls 5
        // to 7 still count on the dead robot, so the text ends at "3/7".
        for (int i = 0; i < 7; ++i) {
            const bool expected = c.passing < 0 || i < c.passing;
            EXPECT_EQ(c.jump(), expected) << c.all << "/" << c.ground << " jump " << i + 1;
            EXPECT_EQ(Robot().IsDead(), c.passing >= 0 && i >= c.passing);
            game::PlaymodeUIManager& hud = *game::PlaymodeUIManager::_instance.Get();
            const bool all = c.jump == PlaymodeManager::DecreaseAllJumps;
            // Without a limit the counter shows the jumps alone.
            const int limit = all ? c.all : c.ground;
            EXPECT_EQ((all ? hud.allJumpsLimitText : hud.groundJumpsLimitText)->text,
                      (limit > 0 ? std::to_string(limit) + "/" : "") + std::to_string(i + 1));
        }
    }
    EXPECT_EQ(PlaymodeManager::GroundJumps(), 7);
}

TEST_F(LevelRules, GroundJumpsUnderAntigravityAreNotCounted) {
    level.StructInfo.GroundJumpsLimit = 1;
    Play();
    Robot().bonusManager->antigravity = 1;
    // With a limit of 1 the second counted jump would kill; under antigravity all three pass and
    // the count stays 0.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(PlaymodeManager::DecreaseGroundJumps());
    EXPECT_EQ(PlaymodeManager::GroundJumps(), 0);
    EXPECT_FALSE(Robot().IsDead());
}

TEST_F(LevelRules, PickupsGiveBackJumpsAndTimeOnlyUnderALimit) {
    level.StructInfo.AllJumpsLimit = 10;
    level.StructInfo.GroundJumpsLimit = 10;
    Play();
    for (int i = 0; i < 3; ++i) PlaymodeManager::DecreaseAllJumps();
    for (int i = 0; i < 7; ++i) PlaymodeManager::DecreaseGroundJumps();
    // A pickup gives back five jumps but stops at zero: 3 used become 0, 7 used become 2.
    PlaymodeManager::IncreaseAllJumps();
    PlaymodeManager::IncreaseGroundJumps();
    EXPECT_EQ(PlaymodeManager::Jumps(), 0);
    EXPECT_EQ(PlaymodeManager::GroundJumps(), 2);

    // The clock falls in whole seconds, so it is read a little after the fifth one.
    Seconds(5.05f);
    EXPECT_FLOAT_EQ(Manager().timeLeft, 55.0f);
    PlaymodeManager::IncreaseTimer();
    EXPECT_FLOAT_EQ(Manager().timeLeft, 60.0f);  // never above the limit

    level.StructInfo.AllJumpsLimit = -1;
    Play();
    for (int i = 0; i < 3; ++i) PlaymodeManager::DecreaseAllJumps();
    PlaymodeManager::IncreaseAllJumps();
    EXPECT_EQ(PlaymodeManager::Jumps(), 3);
}

TEST_F(LevelRules, TheCountdownKillsOneSecondAfterShowingZero) {
    level.StructInfo.TimeLimit = 3;
    Play();
    // From 3 the clock takes three seconds to show 0 and holds it for one more: alive at 3.9 s,
    // dead by 4.1 s.
    Seconds(3.9f);
    EXPECT_FALSE(Robot().IsDead());
    EXPECT_FLOAT_EQ(Manager().timeLeft, 0.0f);
    Seconds(0.2f);
    EXPECT_TRUE(Robot().IsDead());
}

TEST_F(LevelRules, TimeRunningOutDuringInvincibilityKillsWhenItEnds) {
    level.StructInfo.TimeLimit = 1;
    Play();
    Robot().isInvicible = true;
    // A limit of 1 would kill after about two seconds, so that moment passes while the robot is
    // invincible.
    Seconds(3.0f);
    EXPECT_FALSE(Robot().IsDead());
    Robot().isInvicible = false;
    Frames(2);
    EXPECT_TRUE(Robot().IsDead());
}

TEST_F(LevelRules, ANegativeTimeLimitKillsTheStartedRobot) {
    // Unlike a jump limit, a time limit of -1 does not mean unlimited.
    level.StructInfo.TimeLimit = -1;
    Play();
    Frames(2);
    EXPECT_TRUE(Robot().IsDead());
    EXPECT_EQ(Manager().timer, 0u);
}

TEST_F(LevelRules, TheRageConditionOpensOnlyWhileRaging) {
    level.StructInfo.WinCondition = {BlockType::violetAura};
    Play();
    // The robot starts without rage in use: its empty power-ups close the finish.
    EXPECT_EQ(PlaymodeManager::NeedToWin[BlockType::violetAura], 1);
    EXPECT_FALSE(Finish().IsActiveState);
    // The last two steps wear off twice in a row: the count must stay at 1 and not climb to 2, or
    // one use of rage would no longer open the finish.
    struct Step {
        bool rage;  // true: rage used, false: rage wore off
        int value;
        bool open;
    } steps[] = {{true, 0, true}, {false, 1, false}, {true, 0, true}, {false, 1, false}, {false, 1, false}};
    for (const Step& s : steps) {
        if (s.rage) {
            PlaymodeManager::DecrementWinConditions(BlockType::violetAura);
        } else {
            PlaymodeManager::IncrementWinConditions(BlockType::violetAura);
        }
        EXPECT_EQ(PlaymodeManager::NeedToWin[BlockType::violetAura], s.value);
        EXPECT_EQ(Finish().IsActiveState, s.open);
    }
    PlaymodeManager::IncrementWinConditions(BlockType::defaultBlock);  // not listed: ignored
    EXPECT_EQ(PlaymodeManager::NeedToWin.count(BlockType::defaultBlock), 0u);
}

TEST_F(LevelRules, TheEndIsToldOnceToASubscriberThatLeavesAndTheClocksStop) {
    Play();
    Seconds(1.0f);
    std::vector<bool> told;
    // Declared before the subscription because the handler captures it by reference and reads it
    // only when the event fires, after the assignment.
    engine::SubscriptionId id = 0;
    id = PlaymodeManager::_GameOver.SubscribeForever([&](bool win) {
        told.push_back(win);
        PlaymodeManager::_GameOver.Unsubscribe(id);
    });
    PlaymodeManager::OnGameOver(false);
    PlaymodeManager::OnGameOver(false);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(Manager().game);
    const float played = PlaymodeManager::Time();
    EXPECT_NEAR(played, 1.0f, 0.05f);
    const float left = Manager().timeLeft;
    Seconds(2.0f);
    // Compared exactly: after the end neither clock may move by even one frame.
    EXPECT_EQ(PlaymodeManager::Time(), played);
    EXPECT_EQ(Manager().timeLeft, left);
}

TEST_F(LevelRules, ThePlayClockSkipsTheFrameAfterAPause) {
    Play();
    Seconds(1.0f);
    const float before = PlaymodeManager::Time();
    world.GetTime().timeScale = 0.0f;
    Frames(30);
    world.GetTime().timeScale = 1.0f;
    // The first running frame after the pause adds nothing to the play time; the second adds one
    // step.
    Frames(1);
    EXPECT_FLOAT_EQ(PlaymodeManager::Time(), before);
    Frames(1);
    EXPECT_NEAR(PlaymodeManager::Time(), before + engine::Time::kStep, 1e-5f);
}

class LevelEnd : public PlayFixture {};

TEST_F(LevelEnd, ARobotFallingOutOfTheLevelMeetsTheLowerLaserAndTheLossIsTold) {
    level.StructInfo.PlayerSpawnPoint = {5, 3, 0};
    std::vector<bool> told;
    Play();
    PlaymodeManager::_GameOver.SubscribeForever([&](bool win) { told.push_back(win); });
    Seconds(3.0f);
    auto* robot = Manager().player.Get();
    ASSERT_NE(robot, nullptr);
    EXPECT_TRUE(robot->IsDead());
    ASSERT_FALSE(told.empty());
    EXPECT_FALSE(told.front());
    PlaymodeManager::_GameOver.Clear();
}

TEST_F(LevelEnd, LeavingMidLevelTouchesNothingAlreadyGone) {
    // An empty scene, so blocks or a finish found after the load could only be left over from the
    // level.
    world.RegisterScene(game::scene_index::kMenu, "Menu", [](engine::Engine&) {});
    level.StructInfo.WinCondition = {BlockType::defaultBlock};
    for (int x = 0; x < 6; ++x) level.StructInfo.BlockTiles.push_back(At(BlockType::defaultBlock, x, 1));
    Play();
    game::AppManager::LoadScene(game::scene_index::kMenu);
    Frames(2);
    EXPECT_FALSE(PlaymodeManager::_instance.Alive());
    EXPECT_TRUE(world.FindComponents<game::BlockBehaviour>().empty());
    EXPECT_TRUE(world.FindComponents<game::WinPlatform>().empty());
}

TEST_F(LevelEnd, TheRobotWinsOnlyOnAnOpenFinish) {
    for (bool open : {false, true}) {
        // `level` is kept between the passes; without this the ice block of the closed pass would
        // also close the finish in the open one.
        level.StructInfo.BlockTiles.clear();
        for (int x = 5; x < 14; ++x) level.StructInfo.BlockTiles.push_back(At(BlockType::steelBlock, x, 1));
        level.StructInfo.FinishPosition = {9, 2.5f, 0};
        level.StructInfo.PlayerSpawnPoint = {9, 3, 0};
        level.StructInfo.WinCondition = {BlockType::iceBlock};
        // The ice block stands far from the robot and stays whole, so the condition remains unmet.
        // In the open pass the level has no ice block, and nothing is left to clear.
        if (!open) level.StructInfo.BlockTiles.push_back(At(BlockType::iceBlock, 1, 8));
        std::vector<bool> told;
        Play();
        PlaymodeManager::_GameOver.SubscribeForever([&](bool win) { told.push_back(win); });
        Seconds(2.0f);
        EXPECT_EQ(told, open ? std::vector<bool>{true} : std::vector<bool>{}) << open;
        EXPECT_EQ(Manager().game, !open);
        // The handler refers to this pass's `told`, while the event is static and outlives it.
        PlaymodeManager::_GameOver.Clear();
    }
}

}  // namespace
}  // namespace playmode_test
