#pragma once
// What a player does in the daily journeys, by touch: open a daily row, play its level to the
// finish with its winning touches, leave the win screen, and let the menu's coin rain pay.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/wall_clock.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_info_screen.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "play_by_touch.hpp"
#include "support/game_launch.hpp"

namespace modes_test {

using support::Harness;

/// Puts the device's date this many hours after the journey's first launch.
inline void SetDate(double hours) {
    engine::wall_clock::Offset() = std::chrono::seconds(static_cast<long long>(hours * 3600));
}

inline int Balance() {
    return game::BackendController::PlayerInfo::Money();
}

/// A number the launches hand on to each other, kept in the data folder.
inline int Kept(Harness& game, const std::string& name) {
    std::ifstream in(game.DataFolder() / ("journey_" + name));
    int value = 0;
    in >> value;
    return value;
}
inline void Keep(Harness& game, const std::string& name, int value) {
    std::ofstream(game.DataFolder() / ("journey_" + name)) << value;
}

inline game::LevelOfSevenDay* Challenge(Harness& game) {
    return game.Engine().FindComponent<game::LevelOfSevenDay>();
}

/// Reaches the menu with the player's data and the challenge in place.
inline bool OpenMenu(Harness& game) {
    if (!support::ReachMenu(game)) return false;
    return game.WaitUntil(
        [&] {
            auto* challenge = Challenge(game);
            return game::BackendController::Instance().loaded && challenge &&
                   challenge->LevelsOfSevenDaysChallenge;
        },
        600, "the player's data and the seven-day challenge");
}

/// The rain closes with a tap that leaves the multiplier game alone.
inline void CloseRain(Harness& game) {
    auto* fall = game.Engine().FindComponent<game::MoneyFall>();
    if (!fall || !fall->GetObject().ActiveSelf()) return;
    game.Frames(20);
    game.Tap({game.WindowSize().x * 0.5f, game.WindowSize().y * 0.1f});
    game.Frames(2);
    EXPECT_FALSE(fall->GetObject().ActiveSelf()) << "a tap closes the rain";
}

/// Opens the named row's level from its information screen and waits for the robot.
inline bool PlayRow(Harness& game, const std::string& row) {
    // The daily rows fill once the remote settings have answered.
    if (!game.WaitForObject(row, 300) || !game.Press(row)) return false;
    auto* info = game.Engine().FindComponent<game::LevelInfoScreen>();
    if (!game.WaitUntil([&] { return info && info->IsActive(); }, 300, "the level's information"))
        return false;
    game.Frames(2);
    std::vector<engine::ui::Button*> buttons;
    info->GetObject().CollectInChildren(buttons);
    for (auto* button : buttons) {
        engine::Object* label = button->GetObject().FindChild("text");
        if (label && label->Get<engine::ui::Text>()->text == "Play") button->GetObject().name = "Info Play";
    }
    if (!game.Press("Info Play") || !game.WaitForScene("Playmode", 300)) return false;
    if (!game.WaitUntil([&] { return game.Engine().FindComponent<game::PlayerController>() != nullptr; }, 120,
                        "the robot")) {
        return false;
    }
    game.Frames(60);
    return true;
}

/// Plays the level of the named row to its finish by touch and comes back to the menu. The daily
/// world's levels are all made from the map of First Hop.
inline bool PlayAndWin(Harness& game, const std::string& row) {
    if (!PlayRow(game, row)) return false;
    const levelplay::Outcome played = PlayByTouch(game, WorldTouches("first_hop"));
    EXPECT_TRUE(played.Won()) << "the touches " << levelplay::Describe(played.end);
    if (!played.Won()) return false;
    auto* win = game.Engine().FindComponent<game::WinScreen>();
    if (!game.WaitUntil([&] { return win && win->GetObject().ActiveInHierarchy(); }, 400, "the win"))
        return false;
    game.Frames(30);
    // Every few wins bring an interstitial card, which the player closes first.
    if (engine::Object* card = game.Engine().Find("CloseAd"); card && card->ActiveInHierarchy()) {
        game.Press("CloseAd");
        game.Frames(3);
    }
    return game.Press("Exit") && game.WaitForScene("Menu", 300);
}

}  // namespace modes_test
