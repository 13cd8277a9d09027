#pragma once
// Levels with the mechanism blocks, played through the real play scene with the real robot.
#include <cmath>
#include <vector>

#include "../playmode/play_fixture.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/player/player_controller.hpp"

namespace blocks_test {

using game::Block;
using game::BlockType;

class MechanismLevel : public playmode_test::PlayFixture {
  protected:
    /// A floor along row 1 under the robot's spawn, cells 0 to 4.
    MechanismLevel() {
        level.StructInfo.FinishPosition = {16, 30, 0};  // out of the way
        for (int x = 0; x <= 4; ++x) Place(BlockType::defaultBlock, x, 1);
    }
    /// The one block of this kind in the level.
    template <class T>
    T& Only() {
        std::vector<T*> found = world.FindComponents<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    template <class T>
    std::vector<T*> All() {
        return world.FindComponents<T>();
    }
    game::PlayerController& Robot() { return *world.FindComponent<game::PlayerController>(); }
    /// Puts the robot's body at a point and stills it.
    void PlaceRobot(engine::Vec2 at) {
        Robot().GetTransform().SetPosition(at);
        Robot().Rb().SetVelocity({});
    }
    void Place(BlockType type, int x, int y, float angle = 0.0f) {
        level.StructInfo.BlockTiles.push_back(At(type, x, y, angle));
    }
};

inline bool Finite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace blocks_test
