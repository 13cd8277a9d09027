/*
 * Holds the block catalogue to a hand-kept set of type numbers, then to the blocks that its
 * templates build. The first test reads the catalogue's data alone; the other two instantiate
 * templates in the fixture's world and destroy each object before making the next. The set of
 * numbers decides which kinds must be plain, and those kinds then have their sprite, collider,
 * effector and layer compared with the fields of their own catalogue entry.
 */
#include <map>
#include <set>

#include "block_fixture.hpp"
#include "content/blocks/block_catalogue.hpp"
#include "engine/graphics/sorting_layers.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/effector.hpp"
#include "engine/physics/layers.hpp"

namespace blocks_test {
namespace {

using game::BlockType;

// The kinds whose behaviour is the plain block, by the class table.
const std::set<int> kPlainKinds = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 16, 17, 18, 19, 20,  24, 25,
                                   26, 27, 28, 29, 30, 31, 32, 33, 44, 49, 50, 53, 54, 67, 89, 105, 106};

// Goes by the identity of the function: a kind with a function of its own does not count as plain,
// even if that function adds the same components.
bool IsPlain(const content::BlockKind& kind) {
    return kind.behaviour == &content::AddPlainBehaviour;
}

TEST(Catalogue, TheKindsOfThePlainBehaviourAreListedOnceAndPlainAndGroupedInOrder) {
    // A multiset keeps duplicates, so a plain type that stands twice in the catalogue makes the
    // comparison with the set fail.
    std::multiset<int> plain;
    for (const content::BlockKind& kind : content::BlockKinds()) {
        const int type = static_cast<int>(kind.type);
        // Comparing the two answers catches both mistakes: a plain kind missing from the set and a
        // listed kind with another behaviour.
        EXPECT_EQ(IsPlain(kind), kPlainKinds.count(type) == 1) << kind.name;
        if (IsPlain(kind)) plain.insert(type);
    }
    EXPECT_EQ(plain, std::multiset<int>(kPlainKinds.begin(), kPlainKinds.end()));

    const auto& groups = content::BlockGroups();
    ASSERT_EQ(groups.size(), static_cast<size_t>(content::PaletteGroup::Count));
    // A group's position in the list must be its enum value, so reordering either one alone fails
    // here.
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const game::BlockTemplate* t : groups[g].blocks) {
            EXPECT_EQ(static_cast<size_t>(content::FindKind(t->blockType)->group), g) << t->name;
        }
    }
    for (int type : kPlainKinds)
        EXPECT_NE(content::TemplateOf(static_cast<BlockType>(type)), nullptr) << type;
    EXPECT_TRUE(content::NoneBlockTemplate().IsNone());
}

TEST_F(BlockWorld, EachTemplateMakesItsKindWithItsSpriteShapeAndValues) {
    for (const content::BlockKind& kind : content::BlockKinds()) {
        if (!IsPlain(kind)) continue;
        engine::Object& made = game::InstantiateBlock(*content::TemplateOf(kind.type), {0.5f, 0.5f});
        auto* block = made.Get<game::BlockBehaviour>();
        ASSERT_NE(block, nullptr) << kind.name;
        EXPECT_EQ(block->blockType, kind.type);
        EXPECT_EQ(made.name, kind.name);
        EXPECT_EQ(block->About(), kind.help);
        EXPECT_EQ(block->IsStickable(), kind.stickable);
        EXPECT_EQ(block->CanExplode(), kind.canExplode);
        EXPECT_EQ(block->GetUISprite(), "sprites/blocks/" + std::string(kind.name) + ".svg");
        // Platforms are turned into place by the build, so in play each wears the top plank.
        const bool platform = kind.shape == content::Shape::Platform;
        EXPECT_EQ(block->spriteRenderer->sprite,
                  platform ? "sprites/blocks/platformTopBlock.svg" : block->GetUISprite())
            << kind.name;
        EXPECT_EQ(block->spriteRenderer->sortingLayer, engine::SortingLayerIndex("Blocks"));

        auto* collider = made.Get<engine::Collider>();
        // The shape decides three cases: None has no collider, Zone has a trigger, and any other
        // shape has a collider that blocks. The layer follows the same flag, so both None and Zone
        // stay on Default.
        const bool solid = kind.shape != content::Shape::Zone && kind.shape != content::Shape::None;
        EXPECT_EQ(collider != nullptr, kind.shape != content::Shape::None) << kind.name;
        if (collider) {
            EXPECT_EQ(collider->IsTrigger(), !solid) << kind.name;
        }
        EXPECT_EQ(made.Get<engine::PlatformEffector>() != nullptr, kind.shape == content::Shape::Platform);
        EXPECT_EQ(engine::Layers::LayerToName(made.layer), solid ? "Ground" : "Default") << kind.name;
        if (kind.slippery) {
            EXPECT_LT(collider->Material().friction, 0.1f) << kind.name;
        }
        world.Destroy(made);
    }
}

TEST_F(BlockWorld, SlopesLeaveTheirOpenCornerEmpty) {
    // Offsets from the centre of the cell, kept at 0.4 to stay inside its half-width of 0.5. For
    // {0.4, 0.4} the point (0.9, 0.9) must be empty and the opposite point (0.1, 0.1) must be
    // filled.
    const std::map<BlockType, engine::Vec2> openCorner = {
        {BlockType::defaultObliqueToRightDownBlock, {0.4f, 0.4f}},
        {BlockType::defaultObliqueToLefttDownBlock, {-0.4f, 0.4f}},
        {BlockType::defaultObliqueToRightUpBlock, {0.4f, -0.4f}},
        {BlockType::defaultObliqueToRightLeftBlock, {-0.4f, -0.4f}},
        {BlockType::iceObliqueToLeftUpBlock, {-0.4f, -0.4f}},
    };
    for (const auto& [type, corner] : openCorner) {
        engine::Object& made = game::InstantiateBlock(*content::TemplateOf(type), {0.5f, 0.5f});
        Frames();
        auto* collider = made.Get<engine::Collider>();
        const engine::Vec2 centre{0.5f, 0.5f};
        EXPECT_FALSE(collider->OverlapPoint(centre + corner)) << static_cast<int>(type);
        EXPECT_TRUE(collider->OverlapPoint(centre - corner)) << static_cast<int>(type);
        world.Destroy(made);
    }
}

}  // namespace
}  // namespace blocks_test
