/*
 * Moves one sprite from outside the camera's view into it and out again, checking the handler's
 * flag and its callback after each move.
 */
#include <gtest/gtest.h>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_hide_handler.hpp"

namespace blocks_test {
namespace {

TEST(BlockHideHandler, TellsWhetherTheSpriteIsInViewAndSaysSoBeforeTheCallback) {
    engine::Engine world;
    auto& renderer = world.AddSystem<engine::Renderer>(540, 960);
    renderer.SetDrawing(false);
    // Taken as half the height of the view, 17.5 gives a half-width of about 9.8 at 540 by 960, so
    // x = 100 and y = -60 are outside and the origin is inside.
    world.CreateObject("camera").Add<engine::Camera>().orthographicSize = 17.5f;
    engine::Object& pickup = world.CreateObject("pickup");
    pickup.GetTransform().SetPosition({100, 0});
    pickup.Add<engine::SpriteRenderer>("sprites/fx/star.svg", engine::Vec2{1, 1});
    auto& handler = pickup.Add<game::BlockHideHandler>();
    std::vector<bool> seen;
    // Records the flag as the callback sees it; a flag set only after the call would record false.
    handler.onBecameVisible = [&] { seen.push_back(handler.visible); };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    };

    frames(2);
    EXPECT_FALSE(handler.visible);
    pickup.GetTransform().SetPosition({0, 0});
    frames(2);
    EXPECT_TRUE(handler.visible);
    EXPECT_EQ(seen, std::vector<bool>{true});
    pickup.GetTransform().SetPosition({0, -60});
    frames(2);
    EXPECT_FALSE(handler.visible);
    // Leaving the view adds no entry: the callback belongs to entering.
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace blocks_test
