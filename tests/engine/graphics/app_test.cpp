/*
 * Runs a headless app on a clock the test moves by hand, so the physics steps of each Tick depend
 * on the chosen advance and not on the machine's speed.
 */
#include "engine/device/app.hpp"

#include <gtest/gtest.h>

#include "engine/device/paths.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "support/temp_dir.hpp"

namespace engine {
namespace {

TEST(App, HeadlessRunsFramesByTheInjectedClock) {
    log::SetQuiet(true);
    support::TempDir folder;
    paths::SetDataFolder(folder.path());
    double now = 100.0;
    AppOptions options;
    options.headless = true;
    options.width = 270;
    options.height = 480;
    options.clock = [&] { return now; };
    App app(options);
    EXPECT_EQ(app.GetRenderer().OutputSize(), (Vec2{270, 480}));

    Time& time = app.GetEngine().GetTime();
    struct Case {
        double advance;
        uint64_t steps;  // physics steps the frame runs
    } frames[] = {{1.0 / 60, 1}, {1.0 / 60 + 0.0004, 1}, {2.0 / 60, 2}, {5.0, 6}};  // a stall is capped
    for (const Case& c : frames) {
        // The counter runs on over all cases, so each one compares the difference: the five-second
        // stall adds 6 steps, not hundreds.
        uint64_t before = time.stepCount;
        now += c.advance;
        EXPECT_TRUE(app.Tick());
        EXPECT_EQ(time.stepCount - before, c.steps) << c.advance;
    }
    // Step is given its time directly, with the clock left alone. Four ticks and this step make
    // five frames.
    app.Step(1.0 / 60);
    EXPECT_EQ(time.frameCount, 5u);
    app.GetEngine().RequestQuit();
    EXPECT_FALSE(app.Tick());
    log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
