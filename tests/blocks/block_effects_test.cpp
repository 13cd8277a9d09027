/*
 * Plays a level and checks two effects that blocks share: the debris material kept for each kind,
 * and the pool of teleport swirls. Both tests call Play before they use the shared objects.
 */
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/blocks/tp_effect_controller.hpp"
#include "mechanism_fixture.hpp"

namespace blocks_test {
namespace {

TEST_F(MechanismLevel, DebrisTakesTheKindsTextureOverrideOrItsSpriteOnDemand) {
    Place(BlockType::steelBlock, 10, 10);
    Play();
    auto* generator = game::MaterialGenerator::_instance.Get();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->materials.at(BlockType::defaultBlock), "sprites/blocks/defaultBlock.svg");
    EXPECT_EQ(generator->materials.count(BlockType::steelBlock), 0u);  // steel never explodes

    generator->textures[BlockType::iceBlock] = "sprites/blocks/ice_debris.svg";
    // With the cached entry gone the material has to be worked out again, which shows that the
    // override beats the sprite passed in.
    generator->materials.erase(BlockType::iceBlock);
    EXPECT_EQ(generator->CacheBlockMaterial(BlockType::iceBlock, "sprites/blocks/iceBlock.svg"),
              "sprites/blocks/ice_debris.svg");

    game::BlockBehaviour& steel = *BlocksAt(10, 10).at(0);
    // Steel has no cached material at this point, so forcing an explosion makes the entry come
    // from the block's own sprite.
    steel.canExplode = true;
    steel.Explode();
    EXPECT_EQ(generator->materials.at(BlockType::steelBlock), "sprites/blocks/steelBlock.svg");
    auto debris = All<engine::ParticleSystem>();
    ASSERT_FALSE(debris.empty());
    EXPECT_EQ(debris.back()->sprite, "sprites/blocks/steelBlock.svg");
}

TEST_F(MechanismLevel, ATeleportSwirlGrowsForTwoThirdsOfItsTimeThenIsFreeAgain) {
    Play();
    game::TeleportEffect* a = game::TPEffectController::Get({5, 5, 0}, true);
    ASSERT_NE(a, nullptr);
    const float time = a->time;
    game::TeleportEffect* b = game::TPEffectController::Get({8, 5, 0}, false);
    EXPECT_NE(a, b);  // the first still runs
    // Waits scale with the effect's own time. For a time of 1.5 the size is read at 1.0 s and the
    // release at about 1.55 s.
    Seconds(time * 2.0f / 3.0f);
    EXPECT_NEAR(a->GetTransform().LocalScale().x, 2.0f, 0.15f);
    Seconds(time / 3.0f + 0.05f);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
    EXPECT_EQ(game::TPEffectController::Get({1, 1, 0}, true), a);  // back in the pool
}

}  // namespace
}  // namespace blocks_test
