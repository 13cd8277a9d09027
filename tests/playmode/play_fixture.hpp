/*
 * Sets up an engine with physics and tweens, a default level and the play scene, and gives tests
 * the means to run it. The constructor only registers the scene; it is built when Play() hands
 * over `level`, requests the load and runs two frames. Manager() and Finish() dereference objects
 * of that scene, so they need Play() first. Time moves only through RunFrame() in fixed steps,
 * which Frames() and Seconds() count out.
 */
#pragma once
// A level played through the real play scene: the HUD, the catalogue, the finish, the lasers and
// the robot.
// Tests set up `level` and call Play(); extra templates (kinds of later work) go into `extra`.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "content/blocks/block_catalogue.hpp"
#include "content/playmode/play_scene.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "game/playmode/win_platform.hpp"

namespace playmode_test {

using game::Block;
using game::BlockType;
using game::PlaymodeManager;

engine::Template RobotTemplate();

class PlayFixture : public ::testing::Test {
  protected:
    PlayFixture() {
        world.AddSystem<engine::Physics>();
        world.AddSystem<engine::Tweens>();
        engine::Camera::SetViewport({0, 0, 540, 960});
        // These statics outlive a test's engine, so values left by an earlier test are reset
        // before a scene loads.
        game::BackgroundManager::instance = nullptr;
        game::AppManager::prevScene = -1;
        level.StructInfo.levelScreens = {1, 1};
        level.StructInfo.PlayerSpawnPoint = {2, 2, 0};
        level.StructInfo.FinishPosition = {9, 2, 0};
        level.StructInfo.TimeLimit = 60;
        // The jump limits start switched off, while the time limit above is on: a test that runs
        // longer than a minute must raise it.
        level.StructInfo.AllJumpsLimit = -1;
        level.StructInfo.GroundJumpsLimit = -1;
        world.RegisterScene(game::scene_index::kPlaymode, "Playmode", [this](engine::Engine& w) {
            content::BuildPlaymodeScene(w);
            PlaymodeManager* manager = w.FindComponent<PlaymodeManager>();
            // Runs at each load on the new scene's manager, so templates must be added with
            // Extra() before Play().
            if (!extra.blocks.empty()) manager->allBlocksTemplates.push_back(extra);
        });
    }

    static Block At(BlockType type, int x, int y, float angle = 0.0f) {
        Block block;
        block.BlockType = type;
        block.BlockPosition = {x, y, 0};
        // A block without a partner carries -1 in all three parts; Pair() overwrites them.
        block.ConnectedBlockPos = {-1, -1, -1};
        block.ZAngle = angle;
        return block;
    }
    static Block Pair(BlockType type, int x, int y, BlockType partner, int px, int py) {
        Block block = At(type, x, y);
        block.ConnectedBlockType = partner;
        block.ConnectedBlockPos = {px, py, 0};
        return block;
    }
    /// A template of a plain block of a kind the catalogue does not hold yet.
    const game::BlockTemplate& Extra(BlockType type, std::string name = "extra",
                                     BlockType from = BlockType::none, BlockType to = BlockType::none) {
        made.push_back(
            {.name = std::move(name),
             .blockType = type,
             .fromBlock = from,
             .toBlock = to,
             .assemble = [type](engine::Object& o) { o.Add<game::BlockBehaviour>().blockType = type; }});
        // The group keeps pointers into `made`. A deque leaves its elements in place when it grows
        // at the end, where a vector could move them and leave these pointers dangling.
        extra.blocks.push_back(&made.back());
        return made.back();
    }

    void Play() {
        game::LevelBuilder::_LevelForBuild = level;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        Frames(2);  // the load, then the scene's start
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number does
    // not lose one: 5.05 s gives 303 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    PlaymodeManager& Manager() { return *PlaymodeManager::_instance.Get(); }
    game::WinPlatform& Finish() { return *Manager().winPlatform.Get(); }
    /// The blocks standing at a cell (their position truncated), in scene order.
    std::vector<game::BlockBehaviour*> BlocksAt(int x, int y) {
        std::vector<game::BlockBehaviour*> found;
        for (game::BlockBehaviour* b : world.FindComponents<game::BlockBehaviour>()) {
            engine::Vec2 p = b->GetTransform().Position();
            // The cast cuts towards zero, so a block at (2.5, 1.5) is found at cell (2, 1).
            if (static_cast<int>(p.x) == x && static_cast<int>(p.y) == y) found.push_back(b);
        }
        return found;
    }

    engine::Engine world;
    game::Level level;
    game::BlockGroup extra;
    std::deque<game::BlockTemplate> made;
};

}  // namespace playmode_test
