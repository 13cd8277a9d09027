// Wherever the robot stands it jumps from: a raised red trap under an invincible robot is ground
// like any block. Played in the whole game on small levels, by touches.
#include <gtest/gtest.h>

#include <typeinfo>

#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_state.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "support/game_launch.hpp"

namespace player_test {
namespace {

using engine::Vec2;
using game::BlockType;

class GroundJumps : public ::testing::Test {
  protected:
    GroundJumps() {
        level.MetaData.LevelName = "Ground";
        level.StructInfo.levelScreens = {1, 1};
        level.StructInfo.FinishPosition = {0, 9, 0};
        level.StructInfo.TimeLimit = 60;
        level.StructInfo.AllJumpsLimit = -1;
        level.StructInfo.GroundJumpsLimit = -1;
    }
    void Put(BlockType type, int x, int y) {
        game::Block block;
        block.BlockType = type;
        block.BlockPosition = {x, y, 0};
        block.ConnectedBlockPos = {-1, -1, -1};
        level.StructInfo.BlockTiles.push_back(block);
    }
    /// Plays the level from the menu; false when the robot does not come.
    bool Start(Vec2 spawn) {
        level.StructInfo.PlayerSpawnPoint = {spawn.x, spawn.y, 0};
        if (!support::ReachMenu(game)) return false;
        game::LevelBuilder::_LevelForBuild = level;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        return game.WaitUntil([this] { return Robot() && Robot()->State(); }, 60, "the robot");
    }
    game::PlayerController* Robot() {
        game::PlaymodeManager* manager = game::PlaymodeManager::_instance.Get();
        return manager ? manager->player.Get() : nullptr;
    }
    Vec2 Feet() { return Robot()->GetTransform().Position(); }
    const char* State() { return typeid(*Robot()->State()).name(); }
    /// Taps below the robot and tells whether it left the ground upwards.
    bool JumpsOnTapBelow(Vec2 offset) {
        const float before = Feet().y;
        game.TapWorld(Feet() + offset);
        game.Seconds(0.25);
        return Feet().y > before + 1.0f;
    }

    support::Harness game{support::Game()};
    game::Level level;
};

TEST_F(GroundJumps, AnInvincibleRobotJumpsFromARaisedRedTrap) {
    for (int x = 0; x < 3; ++x) Put(BlockType::steelBlock, x, 1);
    for (int x = 3; x < 15; ++x) Put(BlockType::trapSpikeRed, x, 1);
    for (int x = 0; x < 15; ++x) Put(BlockType::steelBlock, x, 0);
    Put(BlockType::invicibilityBonus, 1, 2);
    ASSERT_TRUE(Start({1.5f, 2.0f}));
    game.Seconds(0.5);
    ASSERT_TRUE(Robot()->bonusManager->invicibility) << "the pickup is stored";
    game.HoldWorld(Feet() + Vec2{0.0f, 2.5f}, 0.8);  // a hold above charges it; its release jumps not
    ASSERT_TRUE(Robot()->isInvicible);
    game.TapWorld(Feet() + Vec2{-1.0f, -1.5f});  // over onto the raised traps
    game.Seconds(2.0);
    ASSERT_FALSE(Robot()->IsDead());
    ASSERT_GT(Feet().x, 4.0f);
    ASSERT_NEAR(Feet().y, 2.0f, 0.1f) << "on the traps, which stand as high as the floor";
    EXPECT_TRUE(JumpsOnTapBelow({-0.5f, -1.0f})) << State();
}

}  // namespace
}  // namespace player_test
