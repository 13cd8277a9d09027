// The menu front's small buttons as a player meets them: each press sounds once, opening a screen
// is reported, the big buttons throw sparks, and a new player's first start keeps the Menu tab back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/loading_screen.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/online/constructor_level_button.hpp"
#include "support/game_launch.hpp"

namespace menus_test {
namespace {

// Gives -1 when there is no sound source, which matches neither the silent 0 nor the single 1 the
// tests expect, so a missing player cannot pass as silence.
int Voices() {
    engine::AudioSource* source = game::AudioManager::_instance->_soundPlayer.Get();
    return source ? source->PlayingVoices() : -1;
}

// An object that does not exist counts as not shown, so a check that a screen is closed also
// passes on a misspelt name. The test therefore sees Settings open before it expects it closed.
bool Shown(support::Harness& game, const char* name) {
    engine::Object* o = game.Engine().Find(name);
    return o && o->ActiveInHierarchy();
}

// Only active bursts are counted, so one that has finished and been switched off does not add to
// the next press.
int Sparks(support::Harness& game) {
    int count = 0;
    for (auto* burst : game.Engine().FindComponents<engine::ParticleSystem>()) {
        if (burst->GetObject().name == "button spark" && burst->GetObject().ActiveInHierarchy()) ++count;
    }
    return count;
}

// Reads the whole log anew at each call, so events written since the last call are included.
std::string DesignEvents(support::Harness& game) {
    std::ifstream file(game.DataFolder() / "analytics_game.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FrontButtons, APressSoundsOnceAndOpeningAScreenIsReported) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    game.Frames(60);  // the menu's own sounds have ended
    ASSERT_EQ(Voices(), 0);

    ASSERT_TRUE(game.Press("SettingsButton"));
    EXPECT_TRUE(Shown(game, "Settings"));
    EXPECT_EQ(Voices(), 1) << "the kit's click";
    EXPECT_NE(DesignEvents(game).find("open:Settings"), std::string::npos);
    EXPECT_NE(game.CannotPress("GamePageButton"), "") << "no store page is configured";

    // The click from opening must have died away first, or it would be counted together with the
    // exit sound.
    game.Frames(60);
    ASSERT_TRUE(game.Press("SettingsBack"));
    EXPECT_FALSE(Shown(game, "Settings"));
    EXPECT_EQ(Voices(), 1) << "the exit sound alone, no click over it";
}

TEST(FrontButtons, TheBigButtonsThrowSparks) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    for (const char* name : {"WorldButton", "Play"}) {
        game.Frames(150);  // the sparks of the press before are gone
        ASSERT_EQ(Sparks(game), 0) << name;
        // The finger goes down and stays down: the sparks belong to the touch itself, and lifting
        // it would open the screen.
        game.Down(game.CentreOf(name));
        game.Frames(2);
        EXPECT_EQ(Sparks(game), 1) << name;
        game.Screenshot(name);
        game.Cancel();  // the finger leaves: nothing opens
    }
}

TEST(FrontButtons, ALevelRowSparksInItsDifficultyColour) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.Press("WorldButton"));
    game.Frames(5);
    ASSERT_TRUE(game.Press("Newest"));
    game::ConstructorLevelButton* row = nullptr;
    // Rows are filled after the list opens, so the wait looks for an active row whose difficulty
    // text is no longer empty. If several qualify, the last one found is used.
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            for (auto* r : game.Engine().FindComponents<game::ConstructorLevelButton>()) {
                if (r->GetObject().ActiveInHierarchy() && r->difficultyText &&
                    !r->difficultyText->text.empty())
                    row = r;
            }
            return row != nullptr;
        },
        600, "a row with its scores"));
    // WorldButton throws sparks of its own, and these must be over before the row is touched,
    // because the search below goes by name alone.
    game.Frames(150);
    const engine::Vec2 at = row->GetObject().Get<engine::ui::RectTransform>()->ScreenRect().Center();
    game.Down(at);
    game.Frames(2);
    engine::ParticleSystem* spark = nullptr;
    for (auto* burst : game.Engine().FindComponents<engine::ParticleSystem>()) {
        if (burst->GetObject().name == "button spark") spark = burst;
    }
    ASSERT_NE(spark, nullptr);
    // Compared with the text's own colour, so the test holds for whichever difficulty the row
    // happens to have.
    EXPECT_EQ(spark->colorA, row->difficultyText->color);
    game.Screenshot("row spark");
    game.Cancel();
}

TEST(FrontButtons, TheFingerThatSkipsTheLoadingPressesNothingUntilItIsLifted) {
    support::Harness game(support::Game());
    const engine::Vec2 middle = game.WindowSize() * 0.5f;
    game.Frames(2);
    // The same finger stays down through the scene change until Up below. Without the block,
    // lifting it could press whatever menu button lies under the middle of the window.
    game.Down(middle);  // on the loading screen's tiles: it fills them at once
    ASSERT_TRUE(game.WaitForScene("Menu"));
    auto* taps = game.Engine().Find("Front")->Get<engine::ui::GraphicRaycaster>();
    ASSERT_NE(taps, nullptr);
    // The front's raycaster is off while the finger is held, which is why Play cannot be pressed
    // either.
    EXPECT_FALSE(taps->Enabled());
    EXPECT_NE(game.CannotPress("Play"), "");
    game.Up(middle);
    EXPECT_TRUE(taps->Enabled());
    // The component that held the touches back is gone once it has done its work.
    EXPECT_FALSE(game.Engine().Find("Front")->Get<game::EnableAfterSkip>());
}

TEST(FrontButtons, TheMenuTabWaitsForTheSecondStart) {
    // Deleting the key makes the game take this as a player's first start, whatever was stored
    // before.
    support::Harness game(support::Game({.configure = [](engine::Engine&) {
        engine::Preferences::Shared().DeleteKey(game::DisableMenuOnFirstPlay::kKey);
    }}));
    ASSERT_TRUE(support::ReachMenu(game));
    EXPECT_FALSE(game.CannotPress("MenuButton").empty()) << "hidden at the very first start";
    game.Screenshot("first start");

    // Loading the menu scene again is enough to count as the second start; the game itself is not
    // relaunched.
    game::AppManager::LoadScene(game::scene_index::kMenu);
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Frames(3);
    EXPECT_EQ(game.CannotPress("MenuButton"), "");
}

}  // namespace
}  // namespace menus_test
