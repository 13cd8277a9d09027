/*
 * Builds small levels from hand-placed tiles and checks what then stands in the world: positions,
 * angles, links between partners, win-condition counts and colour groups. Each test fills
 * level.StructInfo before Play(), because the tiles become objects while the scene loads, and
 * blocks are then looked up by cell with BlocksAt(). The counts and the groups are static state of
 * PlaymodeManager, which the build fills and the removal of a block changes again.
 */
#include <algorithm>

#include "engine/physics/layers.hpp"
#include "play_fixture.hpp"

namespace playmode_test {
namespace {

using engine::Vec2;

class LevelBuild : public PlayFixture {};

TEST_F(LevelBuild, TheFixtureLevelStandsOnItsGridWithFinishLasersAndRobot) {
    level.StructInfo.WinCondition = {BlockType::defaultBlock,
                                     BlockType::defaultBlock};  // twice: one condition
    level.StructInfo.BlockTiles = {At(BlockType::defaultBlock, 3, 1), At(BlockType::defaultBlock, 4, 1),
                                   At(BlockType::defaultBlock, 5, 1), At(BlockType::iceBlock, 6, 1),
                                   At(BlockType::deathBlock, 7, 1)};
    Play();

    // A tile's object stands at the middle of its cell, half a unit in from (3, 1).
    EXPECT_EQ(BlocksAt(3, 1).at(0)->GetTransform().Position(), (Vec2{3.5f, 1.5f}));
    EXPECT_EQ(game::BlockBehaviour::blockCount[BlockType::defaultBlock], 3);
    EXPECT_EQ(PlaymodeManager::NeedToWin[BlockType::defaultBlock], 3);
    EXPECT_FALSE(Finish().IsActiveState);
    EXPECT_EQ(Finish().GetTransform().Position(), (Vec2{9, 2}));  // stored coordinates, no half cell
    ASSERT_NE(PlaymodeManager::GetPlayer(), nullptr);
    EXPECT_NEAR(PlaymodeManager::GetPlayer()->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(PlaymodeManager::GetPlayer()->Position().y, 2.0f, 0.01f);  // it has begun to fall

    // One screen across of 19 cells: w = 21, h = 35.
    std::vector<engine::Object*> lasers = world.FindWithTag("Laser");
    ASSERT_EQ(lasers.size(), 4u);
    // The lasers stand 5 outside the 21 by 35 area and reach 5 past it at both ends: the bottom
    // one lies at y = -5 with a length of 21 + 10 = 31, the right one at x = 21 + 5 = 26 with 35 +
    // 10 = 45. Length is the local y scale, so the horizontal ones are turned by 90.
    struct Expected {
        Vec2 at;
        float angle;
        float length;
    } expected[] = {{{10.5f, -5}, 90, 31}, {{-5, 17.5f}, 0, 45}, {{26, 17.5f}, 0, 45}, {{10.5f, 40}, 90, 31}};
    for (size_t i = 0; i < 4; ++i) {
        const engine::Transform& t = lasers[i]->GetTransform();
        EXPECT_EQ(t.Position(), expected[i].at) << i;
        EXPECT_FLOAT_EQ(t.Angle(), expected[i].angle) << i;
        EXPECT_FLOAT_EQ(t.LocalScale().y, expected[i].length) << i;
        EXPECT_EQ(engine::Layers::LayerToName(lasers[i]->layer), "Ground");
    }

    // The finish opens when the last block of the condition goes, and stays open.
    for (int x : {3, 4}) world.Destroy(BlocksAt(x, 1).at(0)->GetObject());
    Frames(1);
    EXPECT_FALSE(Finish().IsActiveState);
    world.Destroy(BlocksAt(5, 1).at(0)->GetObject());
    Frames(1);
    EXPECT_TRUE(Finish().IsActiveState);
    // One decrement more than there were blocks takes the count from 0 to -1, and that must not
    // shut the finish again.
    PlaymodeManager::DecrementWinConditions(BlockType::defaultBlock);
    EXPECT_EQ(PlaymodeManager::NeedToWin[BlockType::defaultBlock], -1);
    EXPECT_TRUE(Finish().IsActiveState);
}

// The condition names a kind of which the level has no block. Its count must still be entered, as
// at() throws for a missing key, and a count of 0 opens the finish without a block having to go.
TEST_F(LevelBuild, AnEmptyLevelOpensItsFinishAtOnce) {
    level.StructInfo.WinCondition = {BlockType::glassBlock};
    Play();
    EXPECT_EQ(PlaymodeManager::NeedToWin.at(BlockType::glassBlock), 0);
    EXPECT_TRUE(Finish().IsActiveState);
    EXPECT_EQ(world.FindWithTag("Laser").size(), 4u);
}

TEST_F(LevelBuild, TurnedPlatformsAndSpringsTakeTheirPlaceInTheCell) {
    level.StructInfo.BlockTiles = {
        At(BlockType::platformBottomBlock, 1, 1), At(BlockType::platformRightBlock, 2, 1, 90),
        At(BlockType::platformLeftBlock, 3, 1),   At(BlockType::platformTopBlock, 4, 1, 90),
        At(BlockType::Spring, 5, 5, 0),           At(BlockType::Spring, 6, 5, 90),
        At(BlockType::Spring, 7, 5, 180),         At(BlockType::Spring, 8, 5, 270),
    };
    Play();
    // Holds the final angle, which can differ from the stored one: the bottom platform is stored
    // without a turn and stands at 180, the right one is stored with 90 and stands at 270, the top
    // one keeps its 90.
    struct Case {
        int x, y;
        float angle;
    } platforms[] = {{1, 1, 180}, {2, 1, 270}, {3, 1, 90}, {4, 1, 90}};
    for (const Case& c : platforms)
        EXPECT_FLOAT_EQ(BlocksAt(c.x, c.y).at(0)->GetTransform().Angle(), c.angle);
    // Springs are half a cell off the middle. In cell (6, 5) with 90 degrees the spring points
    // left, so its base is on the right edge at (7, 5.5). The list is compared in tile order.
    std::vector<Vec2> springs;
    for (auto* b : world.FindComponents<game::BlockBehaviour>()) {
        if (b->blockType == BlockType::Spring) springs.push_back(b->GetTransform().Position());
    }
    // A spring's base ends on the side of its cell opposite to where it points.
    EXPECT_EQ(springs, (std::vector<Vec2>{{5.5f, 5}, {7, 5.5f}, {7.5f, 6}, {8, 5.5f}}));
}

TEST_F(LevelBuild, PartnersAreMadeOnBothSidesOrTheBlockGoes) {
    level.StructInfo.BlockTiles = {
        Pair(BlockType::teleport, 1, 1, BlockType::teleport, 8, 3),
        Pair(BlockType::teleport, 2, 6, BlockType::box, 9, 9),  // no template of that kind
        Pair(BlockType::movingPlatform, 3, 3, BlockType::movingPlatform, 6, 3),
    };
    Play();
    game::BlockBehaviour* entry = BlocksAt(1, 1).at(0);
    game::BlockBehaviour* exit = BlocksAt(8, 3).at(0);
    EXPECT_EQ(entry->connectedBlock.Get(), exit);
    EXPECT_EQ(exit->connectedBlock.Get(), entry);
    for (game::Vector2Int cell : {game::Vector2Int{1, 1}, {8, 3}, {3, 3}, {6, 3}}) {
        EXPECT_TRUE(PlaymodeManager::IsThereBlock(cell)) << cell.x << "," << cell.y;
    }
    // A partner without a template takes its block with it: neither end of the pair is left.
    EXPECT_TRUE(BlocksAt(2, 6).empty());
    EXPECT_TRUE(BlocksAt(9, 9).empty());
    game::BlockBehaviour* far = BlocksAt(6, 3).at(0);
    EXPECT_EQ(far->GetObject().name, "None");  // the moving platform's partner only marks its path
    EXPECT_EQ(far->GetTransform().Position(), (Vec2{6.5f, 3.5f}));
    // Contact() writes its target through the argument. For the platform that is (-1, -1, -1) and
    // not the partner's cell (6, 3).
    game::Vector3 to;
    BlocksAt(3, 3).at(0)->Contact(to);
    EXPECT_EQ(to, (game::Vector3{-1, -1, -1}));
}

TEST_F(LevelBuild, ASwitchingBlockBuildsEveryVariantOfItsPair) {
    const auto& base = Extra(BlockType::switchingBlock, "switching");
    Extra(BlockType::switchingBlock, "a", BlockType::defaultBlock, BlockType::deathBlock);
    Extra(BlockType::switchingBlock, "b", BlockType::defaultBlock, BlockType::iceBlock);
    Extra(BlockType::switchingBlock, "c", BlockType::defaultBlock, BlockType::deathBlock);
    (void)base;
    // The tile's FromBlock and ToBlock pick the variants: a and c share the pair and are built,
    // while b turns to ice and is left out.
    Block block = At(BlockType::switchingBlock, 4, 4);
    block.FromBlock = BlockType::defaultBlock;
    block.ToBlock = BlockType::deathBlock;
    level.StructInfo.BlockTiles = {block};
    level.StructInfo.WinCondition = {BlockType::switchingBlock};
    Play();
    std::vector<std::string> names;
    for (auto* b : BlocksAt(4, 4)) names.push_back(b->GetObject().name);
    // The catalogue's own variant of the pair comes first (with the two blocks it alternates), then
    // the extra group's matching variants.
    EXPECT_EQ(names, (std::vector<std::string>{"switchingBlock", "a", "c", "defaultBlock", "deathBlock"}));
    EXPECT_EQ(PlaymodeManager::NeedToWin[BlockType::switchingBlock], 2);  // the last one of each group
    EXPECT_TRUE(PlaymodeManager::IsThereBlock({4, 4}));
}

TEST_F(LevelBuild, BlocksAreFiledIntoTheirColourGroups) {
    level.StructInfo.BlockTiles = {At(BlockType::defaultBlock, 1, 1),
                                   At(BlockType::iceBlock, 2, 1),
                                   At(BlockType::redDefault, 3, 1),
                                   At(BlockType::orangeEmpty, 4, 1),
                                   At(BlockType::forceUp, 5, 1),
                                   At(BlockType::jumpPlus, 6, 1),
                                   At(BlockType::iceObliqueToLeftUpBlock, 7, 1),
                                   At(BlockType::redSpike, 8, 1),
                                   At(BlockType::steelBlock, 9, 1)};
    Play();
    auto kinds = [](const game::BlockList& list) {
        std::vector<int> v;
        for (const auto& b : list) v.push_back(static_cast<int>(b->blockType));
        return v;
    };
    // Groups overlap: 49 is in red and orange, 29 in pink and green. Nine tiles of nine kinds give
    // eight numbers here, so one kind is in none of the five groups.
    EXPECT_EQ(kinds(PlaymodeManager::_Default.blocks), (std::vector<int>{2, 8, 12}));
    EXPECT_EQ(kinds(PlaymodeManager::_Red.blocks), (std::vector<int>{49, 50}));
    EXPECT_EQ(kinds(PlaymodeManager::_Orange.blocks), (std::vector<int>{49, 54}));
    EXPECT_EQ(kinds(PlaymodeManager::_Pink.blocks), (std::vector<int>{26, 29}));
    EXPECT_EQ(kinds(PlaymodeManager::_Green.blocks), (std::vector<int>{29}));

    game::BlockBehaviour* red = BlocksAt(3, 1).at(0);
    // Taking the block out drops 49 from red and orange at once, and the block itself is gone
    // after the next frame.
    PlaymodeManager::RemoveFromButtons(red);
    EXPECT_EQ(kinds(PlaymodeManager::_Red.blocks), (std::vector<int>{50}));
    EXPECT_EQ(kinds(PlaymodeManager::_Orange.blocks), (std::vector<int>{54}));
    Frames(1);
    EXPECT_TRUE(BlocksAt(3, 1).empty());
}

}  // namespace
}  // namespace playmode_test
