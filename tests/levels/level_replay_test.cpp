// Every shipped level is played through the real game twice: once with nobody touching it, which
// must not win it, and once with its touch list, which must.
#include <gtest/gtest.h>

#include "support/game_launch.hpp"
#include "tools/levelplay/level_files.hpp"
#include "tools/levelplay/level_run.hpp"

namespace {

using levelplay::Describe;
using levelplay::ShippedLevel;

class Replay : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(Replay, ItsTouchesWinItAndDoingNothingDoesNot) {
    const ShippedLevel& shipped = GetParam();
    const game::Level level = levelplay::LoadShipped(shipped);
    const levelplay::TouchList touches = levelplay::ReadTouchList(shipped.touchesPath);
    ASSERT_FALSE(touches.empty()) << shipped.touchesPath << " is missing or empty";

    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));

    const levelplay::Outcome idle = levelplay::PlayLevel(game, level, {}, {.afterLastGesture = 12.0});
    EXPECT_FALSE(idle.Won()) << shipped.id << " is won by doing nothing, in " << idle.seconds << " s";

    const levelplay::Outcome played = levelplay::PlayLevel(game, level, touches);
    EXPECT_TRUE(played.Won()) << shipped.id << ": its touches " << Describe(played.end) << " after "
                              << played.seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Shipped, Replay, ::testing::ValuesIn(levelplay::ShippedLevels()),
                         [](const auto& info) { return levelplay::TestName(info.param); });

}  // namespace
