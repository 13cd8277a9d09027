// The whole game under the harness: it boots into the menu on the app's own UI systems, and the
// menu's main button is found by its label and can be pressed.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "support/game_launch.hpp"

namespace support {
namespace {

TEST(GameLaunch, BootsIntoTheMenuOnTheAppsUiSystems) {
    int configured = 0;
    Harness game(Game({.configure = [&](engine::Engine&) { ++configured; }}));
    EXPECT_EQ(configured, 1);
    ASSERT_TRUE(game.WaitForScene("Menu", 120));
    EXPECT_EQ(game.Engine().GetSystem<engine::ui::CanvasSystem>(), &game.Canvases());
    EXPECT_EQ(game.Engine().GetSystem<engine::ui::EventSystem>(), &game.Events());
    EXPECT_EQ(game.CannotPress("Play"), "");
    game.Screenshot("menu");
}

}  // namespace
}  // namespace support
