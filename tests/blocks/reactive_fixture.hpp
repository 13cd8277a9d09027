#pragma once
// A level of the real catalogue played through the real play scene, on a steel floor along row 1,
// with helpers for the reactive blocks' tests.
#include <string>

#include "../playmode/play_fixture.hpp"
#include "game/player/player_controller.hpp"

namespace blocks_test {

using engine::Vec2;
using game::Block;
using game::BlockType;
using game::PlaymodeManager;

class ReactiveLevel : public playmode_test::PlayFixture {
  protected:
    ReactiveLevel() {
        for (int x = 0; x < 14; ++x) level.StructInfo.BlockTiles.push_back(At(BlockType::steelBlock, x, 1));
        level.StructInfo.PlayerSpawnPoint = {1.5f, 2.0f, 0};
    }
    void Put(BlockType type, int x, int y, float angle = 0.0f) {
        level.StructInfo.BlockTiles.push_back(At(type, x, y, angle));
    }
    game::PlayerController& Robot() { return *Manager().player.Get(); }
    /// The live block of a kind standing at a cell, or nullptr.
    game::BlockBehaviour* Live(BlockType type, int x, int y) {
        for (game::BlockBehaviour* b : BlocksAt(x, y)) {
            if (b->blockType == type && !b->GetObject().Destroying()) return b;
        }
        return nullptr;
    }
    template <class T>
    T& The(BlockType type, int x, int y) {
        auto* block = dynamic_cast<T*>(Live(type, x, y));
        EXPECT_NE(block, nullptr) << static_cast<int>(type) << " at " << x << "," << y;
        return *block;
    }
    int Count(BlockType type) {
        int n = 0;
        for (game::BlockBehaviour* b : world.FindComponents<game::BlockBehaviour>())
            n += b->blockType == type && !b->GetObject().Destroying();
        return n;
    }
    /// Puts the robot at rest on a spot.
    void PlaceRobot(engine::Vec2 feet) {
        Robot().GetTransform().SetPosition(feet);
        Robot().Rb().SetVelocity({});
    }
};

}  // namespace blocks_test
