/*
 * Runs the loading screen frame by frame and checks which scene it leads to, then tests its
 * picture count, the first-play button and the exit overlay. Loading builds a scene with twelve
 * tiles and three sprites and counts frames until the scene index changes. The outcome hangs on
 * AuthLoginV2::menuLoading, a static flag that says whether the login has ended; it is set before
 * the scene loads and may be switched while the screen is running.
 */
#include <gtest/gtest.h>

#include "account_world.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/exit_loading.hpp"
#include "game/accounts/loading_screen.hpp"
#include "game/foundation/scene_index.hpp"

using namespace game;
using accounts_test::AccountWorld;

namespace {

// The scene builder captures this and fills in screen, so a Loading must stay where it was
// constructed; a copy would leave the builder writing to the old object.
struct Loading {
    AccountWorld w;
    LoadingScreen* screen = nullptr;
    int frames = 0;

    explicit Loading(bool loginEnded) {
        AuthLoginV2::menuLoading = loginEnded;
        w.engine->RegisterScene(scene_index::kMenu, "Menu", [](engine::Engine&) {});
        w.engine->RegisterScene(scene_index::kRegistration, "Registration", [](engine::Engine&) {});
        w.engine->RegisterScene(1, "LoadScene", [this](engine::Engine& e) {
            engine::Object& root = e.CreateObject("loading");
            screen = &root.Add<LoadingScreen>();
            screen->_delay = 0.1f;
            for (int i = 0; i < 12; ++i) {
                screen->_blocks.emplace_back(&e.CreateObject("tile", &root).Add<engine::ui::Image>());
            }
            screen->_sprites = {{"a.svg"}, {"b.svg"}, {"c.svg"}};
        });
        w.engine->LoadScene(1);
        // The builder has to run before a test may use screen, which is null until then.
        w.Frames(2);
    }
    // Frames until the scene changes, at most 10 s of game time.
    int RunToNextScene() {
        int start = w.engine->SceneIndex();
        for (frames = 0; frames < 600 && w.engine->SceneIndex() == start; ++frames) w.Frame();
        return w.engine->SceneIndex();
    }
};

}  // namespace

TEST(LoadingScreen, LoginEndedAtStartShowsTheMenuSoon) {
    Loading l(true);
    EXPECT_EQ(l.RunToNextScene(), scene_index::kMenu);
    // Three tiles a delay apart, then one a frame.
    EXPECT_LT(l.frames, 3 * 6 + 12 + 5);
}

TEST(LoadingScreen, RegistrationGivesWayToTheMenuWhenTheLoginEndsMeanwhile) {
    struct Case {
        int endLoginAtFrame;
        // Frame 100000 lies beyond the 600-frame limit of the loop, so in that case the login does
        // not end at all. In the other case the screen starts out bound for registration and must
        // still change its target.
        int expected;
    } cases[] = {{10, scene_index::kMenu}, {100000, scene_index::kRegistration}};
    for (const Case& c : cases) {
        Loading l(false);
        EXPECT_TRUE(l.screen->loadingRegistration);
        int start = l.w.engine->SceneIndex();
        int frame = 0;
        while (l.w.engine->SceneIndex() == start && frame < 600) {
            if (++frame == c.endLoginAtFrame) AuthLoginV2::menuLoading = true;
            l.w.Frame();
        }
        EXPECT_EQ(l.w.engine->SceneIndex(), c.expected) << c.endLoginAtFrame;
    }
    // The flag is static and outlives the Loading objects, so it is put back for whatever runs
    // next.
    AuthLoginV2::menuLoading = false;
}

TEST(LoadingScreen, PictureCountFollowsItsTable) {
    engine::Random random(7);
    // Counts run from 1 to 7, so slot 0 stays unused. The ASSERTs come before the increment
    // because a larger count would write past the array.
    int counts[8] = {};
    for (int i = 0; i < 20000; ++i) {
        int n = LoadingScreen::PictureCount(random, 7);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 7);
        counts[n]++;
    }
    // The tolerance of 0.02 is 400 draws out of 20000, so a count of 3 must come up between 3600
    // and 4400 times. The fixed seed makes the result repeatable.
    EXPECT_NEAR(counts[3] / 20000.0, 0.20, 0.02);
    EXPECT_NEAR(counts[7] / 20000.0, 0.31, 0.02);
}

TEST(LoadingScreen, MenuButtonHiddenOnlyAtTheFirstStart) {
    AccountWorld w;
    // Both rounds share one world, because the second button must find the trace that the first
    // one's start left behind.
    for (bool expectActive : {false, true}) {
        engine::Object& button = w.engine->CreateObject("first play");
        button.Add<DisableMenuOnFirstPlay>();
        w.Frames(2);
        EXPECT_EQ(button.ActiveSelf(), expectActive);
    }
}

TEST(LoadingScreen, ExitOverlayHiddenUntilActivated) {
    AccountWorld w;
    engine::Object& overlay = w.engine->CreateObject("overlay");
    engine::Object& holder = w.engine->CreateObject("exit loading");
    // The holder is inactive while the component is added, so that loading is set before
    // activation starts it and hides the overlay.
    holder.SetActive(false);
    holder.Add<ExitLoading>().loading = &overlay;
    holder.SetActive(true);
    EXPECT_FALSE(overlay.ActiveSelf());
    ExitLoading::Activate();
    EXPECT_TRUE(overlay.ActiveSelf());
}
