#pragma once
// A small world for the robot's tests: an engine with physics, tweens, input and a camera, cells
// of plain blocks, the robot made from its template, and real pointer events for the gestures.
#include <gtest/gtest.h>

#include <string>

#include "content/playmode/physics_layers.hpp"
#include "content/tuning/player_parameters.hpp"
#include "content/tuning/robot_template.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_state.hpp"

namespace player_test {

using engine::Vec2;
using game::BlockType;
using game::PlayerController;

class RobotWorld : public ::testing::Test {
  protected:
    RobotWorld()
        : physics(engine.AddSystem<engine::Physics>()),
          tweens(engine.AddSystem<engine::Tweens>()),
          input(engine.AddSystem<engine::Input>()) {
        engine::log::SetQuiet(true);
        engine::Layers::Reset();
        content::DefinePhysicsLayers();
        engine::Camera::SetViewport({0, 0, 540, 960});
        camera = &engine.CreateObject("camera").Add<engine::Camera>();
        auto& manager = engine.CreateObject("input").Add<game::InputManager>();
        manager._camera = *camera;
        manager._swipeThreshold = 0.2f;
        manager._swipeMinLength = 0.5f;
        manager._swipeMinLength2 = 10.0f;
        game::LevelBuilder::buildedLevel = false;
    }
    ~RobotWorld() override {
        game::LevelBuilder::_OnLevelBuildComplete.Clear();
        game::InputManager::OnTap.Clear();
        game::InputManager::OnSwipe.Clear();
        game::InputManager::OnTouch.Clear();
        game::InputManager::OnTouchStart.Clear();
        game::InputManager::OnTouchEnd.Clear();
    }

    /// A block filling the cell (x, y), on the solid blocks' layer unless it is a zone.
    engine::Object& Block(int x, int y, BlockType type = BlockType::defaultBlock, bool stickable = false,
                          bool trigger = false) {
        return engine.Instantiate(
            [=](engine::Object& o) {
                o.layer = trigger ? content::kDefaultLayer : content::kGroundLayerIndex;
                o.Add<engine::BoxCollider>(Vec2{1, 1}).SetTrigger(trigger);
                auto& block = o.Add<game::BlockBehaviour>();
                block.blockType = type;
                block.isStickableBlock = stickable;
            },
            {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
    void Floor(int x0, int x1, int y = -1, BlockType type = BlockType::defaultBlock) {
        for (int x = x0; x < x1; ++x) Block(x, y, type);
    }
    void Wall(int x, int y0, int y1, bool stickable = true) {
        for (int y = y0; y < y1; ++y) Block(x, y, BlockType::defaultBlock, stickable);
    }

    /// The robot with its feet at the point; the level build then completes.
    PlayerController& Robot(Vec2 feet) {
        engine::Object& o = engine.Instantiate(content::RobotTemplate(&params), feet);
        robot = o.Get<PlayerController>();
        game::LevelBuilder::_OnLevelBuildComplete.Raise();
        game::LevelBuilder::buildedLevel = true;
        Frames(1);
        return *robot;
    }

    /// Takes the robot and every block away, for the next case of a table.
    void ClearWorld() {
        if (robot) engine.Destroy(robot->GetObject());
        for (auto* block : engine.FindComponents<game::BlockBehaviour>()) engine.Destroy(block->GetObject());
        Frames(1);
        robot = nullptr;
        game::LevelBuilder::buildedLevel = false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Gestures through real pointer events, at world points.
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreen(world); }
    void Down(Vec2 world) { input.Queue({engine::RawPointer::Kind::Down, 0, Screen(world)}); }
    void Up(Vec2 world) { input.Queue({engine::RawPointer::Kind::Up, 0, Screen(world)}); }
    void Move(Vec2 world) { input.Queue({engine::RawPointer::Kind::Move, 0, Screen(world)}); }
    /// A tap at a point relative to the robot's feet; it is raised within two frames.
    void Tap(Vec2 offset) {
        Vec2 at = Feet() + offset;
        Move(at);
        Down(at);
        Frames(1);
        Up(at);
        Frames(1);
    }
    /// A swipe from the robot's feet along the offset.
    void Swipe(Vec2 offset) {
        Vec2 from = Feet();
        Down(from);
        Frames(1);
        Move(from + offset);
        Frames(1);
        Up(from + offset);
        Frames(1);
    }
    /// Puts the finger down at a point relative to the feet and keeps it there for the hold time.
    void Press(Vec2 offset, float seconds) {
        pressAt_ = Feet() + offset;
        Move(pressAt_);
        Down(pressAt_);
        Seconds(seconds);
    }
    void Release() {
        Up(pressAt_);
        Frames(1);
    }

    Vec2 Feet() const { return robot->GetTransform().Position(); }
    Vec2 Velocity() const { return robot->Rb().Velocity(); }
    template <class S>
    bool In() const {
        return robot->StateIs<S>();
    }

    engine::Engine engine;
    engine::Physics& physics;
    engine::Tweens& tweens;
    engine::Input& input;
    engine::Camera* camera = nullptr;
    game::PlayerParameters params = content::MakePlayerParameters();
    PlayerController* robot = nullptr;

  private:
    Vec2 pressAt_;
};

}  // namespace player_test
