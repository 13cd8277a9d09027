#pragma once
// A small level played through the real play scene, with the catalogue's enemies in it. The robot
// waits in a closed box in the top-left corner unless a test moves it.
#include <vector>

#include "../playmode/play_fixture.hpp"
#include "game/enemies/enemy.hpp"

namespace enemies_test {

using engine::Vec2;
using game::Block;
using game::BlockType;
using game::Enemy;

class EnemyLevel : public playmode_test::PlayFixture {
  protected:
    EnemyLevel() {
        level.StructInfo.PlayerSpawnPoint = {2, 31, 0};
        level.StructInfo.FinishPosition = {17, 31, 0};
        level.StructInfo.TimeLimit = 999;
        Box(0, 29, 4, 33);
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
};

}  // namespace enemies_test
