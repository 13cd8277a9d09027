// The menu's rate prompt: the menu starts it counts, when it shows, and what its buttons keep.
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/rate_game.hpp"
#include "support/game_launch.hpp"

namespace menus_test {
namespace {

using game::RateGame;

// Follows the rate prompt through repeated openings of one running menu. Each opening either
// raises the stored count or, once it has reached 31, shows the prompt and sets the count to zero;
// pressing Rate stores a flag that ends both. The state lives in the shared preferences, which the
// test seeds and reads directly between openings.
bool Shown(support::Harness& game) {
    engine::Object* prompt = game.Engine().Find("RatePrompt");
    // The prompt may not exist at all, which counts as not shown, and one under a hidden parent
    // does not count either.
    return prompt != nullptr && prompt->ActiveInHierarchy();
}

/// Opens the menu again, as coming back from a level does.
void Reopen(support::Harness& game) {
    game::AppManager::LoadScene(game::scene_index::kMenu);
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Frames(3);
}

TEST(RatePrompt, ComesOnTheStartAfterTheCountReaches31AndStopsOnceRated) {
    support::Harness game(support::Game({.configure = [](engine::Engine&) {
        // Stored while the game is being configured, so the very first menu start already finds a
        // count of 30.
        engine::Preferences::Shared().SetInt(RateGame::kRatedKey, 0);
        engine::Preferences::Shared().SetInt(RateGame::kCountKey, 30);
    }}));
    engine::Preferences& prefs = engine::Preferences::Shared();
    ASSERT_TRUE(support::ReachMenu(game));
    EXPECT_FALSE(Shown(game)) << "30 becomes 31 at this start";
    EXPECT_EQ(prefs.GetInt(RateGame::kCountKey), 31);

    // This opening finds 31, so it shows the prompt and starts over from 0 instead of moving on to
    // 32.
    Reopen(game);
    EXPECT_TRUE(Shown(game));
    EXPECT_EQ(prefs.GetInt(RateGame::kCountKey), 0);
    game.Screenshot("prompt");
    ASSERT_TRUE(game.Press("Later"));
    game.Frames(2);
    EXPECT_FALSE(Shown(game));
    EXPECT_EQ(prefs.GetInt(RateGame::kRatedKey), 0);

    Reopen(game);
    EXPECT_FALSE(Shown(game));
    EXPECT_EQ(prefs.GetInt(RateGame::kCountKey), 1) << "counting again towards the next time";

    // Puts the count straight at the limit, which saves thirty more openings.
    prefs.SetInt(RateGame::kCountKey, 31);
    Reopen(game);
    ASSERT_TRUE(Shown(game));
    ASSERT_TRUE(game.Press("Rate"));
    game.Frames(2);
    EXPECT_FALSE(Shown(game));
    EXPECT_EQ(prefs.GetInt(RateGame::kRatedKey), 1);

    // The count is at the limit again, so only the rated flag can keep the prompt away.
    prefs.SetInt(RateGame::kCountKey, 31);
    Reopen(game);
    EXPECT_FALSE(Shown(game)) << "a rated game never asks again";
    EXPECT_EQ(prefs.GetInt(RateGame::kCountKey), 31) << "nor counts";
}

}  // namespace
}  // namespace menus_test
