#pragma once
// Launches the whole game under the harness: its systems, its scenes and its boot scene, on the
// headless app.
//
//     support::Harness game(support::Game());
//     support::Harness wide(support::Game({.width = 1280, .height = 720}));
#include "support/harness.hpp"

namespace support {

/// The options with the game's configuration; a configure hook already in them runs after it
/// (to change preferences or services before the first frame). The world is the tests' small
/// starter world of two levels, whose remote settings are the shipped ones.
LaunchOptions Game(LaunchOptions options = {});

/// Waits for the menu and closes, by touch, the notice a launch may greet the player with.
bool ReachMenu(Harness& game, Where where = Where::current());

}  // namespace support
