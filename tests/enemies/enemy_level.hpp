#pragma once
// A small level played through the real play scene, with the catalogue's enemies in it. The robot
// waits in a closed box in the top-left corner unless a test moves it.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/scenes.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/enemies/enemy.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace enemies_test {

using engine::Vec2;
using game::Block;
using game::BlockType;
using game::Enemy;

class EnemyLevel : public ::testing::Test {
  protected:
    EnemyLevel() {
        world.AddSystem<engine::Physics>();
        world.AddSystem<engine::Tweens>();
        engine::Camera::SetViewport({0, 0, 540, 960});
        game::BackgroundManager::instance = nullptr;
        game::AppManager::prevScene = -1;
        level.StructInfo.levelScreens = {1, 1};
        level.StructInfo.PlayerSpawnPoint = {2, 31, 0};
        level.StructInfo.FinishPosition = {17, 31, 0};
        level.StructInfo.TimeLimit = 999;
        level.StructInfo.AllJumpsLimit = -1;
        level.StructInfo.GroundJumpsLimit = -1;
        Box(0, 29, 4, 33);
        world.RegisterScene(game::scene_index::kPlaymode, "Playmode",
                            [](engine::Engine& w) { content::BuildPlaymodeScene(w); });
    }

    static Block At(BlockType type, int x, int y, float angle = 0.0f) {
        Block block;
        block.BlockType = type;
        block.BlockPosition = {x, y, 0};
        block.ConnectedBlockPos = {-1, -1, -1};
        block.ZAngle = angle;
        return block;
    }
    void Put(BlockType type, int x, int y, float angle = 0.0f) {
        level.StructInfo.BlockTiles.push_back(At(type, x, y, angle));
    }
    /// A row of blocks from x0 to x1.
    void Row(int x0, int x1, int y, BlockType type = BlockType::constantBlock) {
        for (int x = x0; x <= x1; ++x) Put(type, x, y);
    }
    void Column(int x, int y0, int y1, BlockType type = BlockType::constantBlock) {
        for (int y = y0; y <= y1; ++y) Put(type, x, y);
    }
    /// The walls of a closed box, corners included.
    void Box(int x0, int y0, int x1, int y1) {
        Row(x0, x1, y0);
        Row(x0, x1, y1);
        Column(x0, y0 + 1, y1 - 1);
        Column(x1, y0 + 1, y1 - 1);
    }

    void Play() {
        game::LevelBuilder::_LevelForBuild = level;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    /// The live enemies of a kind, in scene order.
    std::vector<Enemy*> Of(BlockType type) {
        std::vector<Enemy*> found;
        for (Enemy* e : world.FindComponents<Enemy>())
            if (e->blockType == type) found.push_back(e);
        return found;
    }
    template <class T>
    T& The(BlockType type) {
        std::vector<Enemy*> found = Of(type);
        EXPECT_EQ(found.size(), 1u);
        return *dynamic_cast<T*>(found.at(0));
    }
    engine::Transform& Robot() { return *game::PlaymodeManager::GetPlayer(); }

    engine::Engine world;
    game::Level level;
};

}  // namespace enemies_test
