#pragma once
// Playing the tests' world by touch: each of its maps keeps beside it the touches that win it, as
// the shipped levels do, and a journey replays them on the level the game has started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/graphics/renderer.hpp"
#include "game/foundation/level_builder.hpp"
#include "support/harness.hpp"
#include "tools/levelplay/level_run.hpp"
#include "tools/levelplay/touch_list.hpp"

namespace modes_test {

/// The winning touches of a map of the tests' world, by its file name ("first_hop").
inline levelplay::TouchList WorldTouches(const std::string& map) {
    return levelplay::ReadTouchList(std::string(BOPVEX_TEST_WORLD_MAPS) + "/" + map + ".touches");
}

/// The map a level of the tests' world was made from: its name in lower case, "_" for spaces.
inline std::string MapOf(const std::string& levelName) {
    std::string map;
    for (char c : levelName)
        map += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return map;
}

/// Plays the touches on the level being played, from now; the outcome is the level's. The frames
/// of the play are not drawn (a screenshot after it draws again).
inline levelplay::Outcome PlayByTouch(support::Harness& game, const levelplay::TouchList& touches) {
    EXPECT_FALSE(touches.empty()) << "no touches for "
                                  << game::LevelBuilder::_LevelForBuild.MetaData.LevelName;
    game.App().GetRenderer().SetDrawing(false);
    const levelplay::Outcome outcome = levelplay::PlayTouches(game, touches);
    game.App().GetRenderer().SetDrawing(true);
    return outcome;
}

/// Wins the level being played with the touches of its own map.
inline bool WinByTouch(support::Harness& game) {
    const std::string name = game::LevelBuilder::_LevelForBuild.MetaData.LevelName;
    const levelplay::Outcome outcome = PlayByTouch(game, WorldTouches(MapOf(name)));
    EXPECT_TRUE(outcome.Won()) << name << ": its touches " << levelplay::Describe(outcome.end) << " after "
                               << outcome.seconds << " s";
    return outcome.Won();
}

}  // namespace modes_test
