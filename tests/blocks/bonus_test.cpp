/*
 * Follows pickups from the touch to their removal, their idle animation in and out of view, and
 * their part in the win condition. The first test calls Contact itself, while the last lets the
 * robot walk into a pickup, so that physics makes the contact.
 */
#include <set>

#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/transform.hpp"
#include "game/blocks/bonus_block_behaviour.hpp"
#include "reactive_fixture.hpp"

namespace blocks_test {
namespace {

using game::BonusBlockBehaviour;

using Pickups = ReactiveLevel;

TEST_F(Pickups, APickupIsTakenOnceThrowsItsStarsAndIsGoneAfterItsStep) {
    Put(BlockType::rageBonus, 5, 5);
    Play();
    BonusBlockBehaviour& pickup = The<BonusBlockBehaviour>(BlockType::rageBonus, 5, 5);
    auto stars = [&] {
        int n = 0;
        for (auto* o : world.FindComponents<engine::ParticleSystem>())
            n += o->sprite == "sprites/fx/star.svg";
        return n;
    };
    pickup.Contact();
    EXPECT_FALSE(pickup.GetObject().Get<engine::Collider>()->Enabled()) << "taken once";
    // Frames between two stars, rounded. A stepDuration of 0.5 with 5 stars gives 0.1 s, so 6
    // frames; the first star comes in frame 1 and the third by frame 13.
    const int perStar = static_cast<int>(pickup.stepDuration / pickup.starsCount * 60.0f + 0.5f);
    const float gone = pickup.stepDuration;
    Frames(1);
    EXPECT_EQ(stars(), 1);
    Frames(perStar * 2);
    EXPECT_EQ(stars(), 3);
    // Takes off the frames already run and stops 0.05 s short of the end, so the next 0.1 s
    // crosses it.
    Seconds(gone - (1 + perStar * 2) / 60.0f - 0.05f);
    EXPECT_EQ(Count(BlockType::rageBonus), 1) << "still rising";
    Seconds(0.1f);
    EXPECT_EQ(Count(BlockType::rageBonus), 0);
}

TEST_F(Pickups, OnScreenAPickupBobsAndBlinksOffScreenItRestsAndComesBackInPhase) {
    Put(BlockType::rageBonus, 3, 4);
    Put(BlockType::rageBonus, 3, 80);  // far above the camera
    world.AddSystem<engine::Renderer>(540, 960).SetDrawing(false);
    Play();
    BonusBlockBehaviour& near = The<BonusBlockBehaviour>(BlockType::rageBonus, 3, 4);
    BonusBlockBehaviour& far = The<BonusBlockBehaviour>(BlockType::rageBonus, 3, 80);
    const Vec2 farStart = far._transform->GetTransform().LocalPosition();
    std::set<float> heights;
    std::set<std::string> sprites;
    // Sets keep distinct values only: many heights mean bobbing, and exactly two sprites mean
    // blinking.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        heights.insert(near._transform->GetTransform().Position().y);
        sprites.insert(near.spriteRenderer->sprite);
        EXPECT_EQ(far._transform->GetTransform().LocalPosition(), farStart);
        EXPECT_EQ(far.spriteRenderer->sprite, far.defaultVersion);
    }
    EXPECT_GT(heights.size(), 10u);
    EXPECT_EQ(sprites, (std::set<std::string>{near.defaultVersion, near.lightVersion}));
    // The blink state is set and the visibility callback called by hand, so the sprite must catch
    // up at once, without a frame.
    far.lightSprite = true;
    far.visibleH->visible = true;
    far.visibleH->onBecameVisible();
    EXPECT_EQ(far.spriteRenderer->sprite, far.lightVersion);
}

TEST_F(Pickups, TheRobotTakingTheLastPickupOfTheWinConditionOpensTheFinish) {
    Put(BlockType::jumpBonus, 3, 2);
    level.StructInfo.WinCondition = {BlockType::jumpBonus};
    Play();
    EXPECT_FALSE(Finish().IsActiveState);
    // 3.5 is the middle of column 3, where the pickup lies.
    PlaceRobot({3.5f, 2.0f});
    Seconds(1.0f);
    EXPECT_EQ(Count(BlockType::jumpBonus), 0);
    EXPECT_TRUE(Finish().IsActiveState);
}

}  // namespace
}  // namespace blocks_test
