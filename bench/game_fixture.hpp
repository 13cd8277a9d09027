#pragma once
// The whole game, headless, once for the whole run (the game keeps much in statics, so one app a
// process): the software renderer at 540 x 960, the game's configuration, a data folder of its
// own. Levels are played the way the level list plays them.
#include <string>

#include "engine/device/app.hpp"
#include "game/foundation/level.hpp"

namespace bench {

/// Before the first Game(): open a real window instead of drawing offscreen.
void UseWindow();
/// The app, made on first use, after its first 30 frames; further frames run only when a
/// benchmark steps it.
engine::App& Game();
/// The app made and configured, before its first frame (Game() then runs no settling frames).
engine::App& StartGame();
/// Takes the app down and removes its data folder; called before the program ends, while the
/// statics the game's objects use still stand.
void StopGame();
/// One frame of 1/60 s.
void Frame();
/// Plays a level and runs frames until the robot stands in the built level; false if it never does.
bool Play(const game::Level& level);

/// A level of `blocks` plain blocks in rows, with the robot standing on top of the heap.
game::Level HeapLevel(int blocks);
/// One screen with the same heap surface under the robot: the view of HeapLevel at a fraction of it.
game::Level OneScreenLevel();
/// Twenty closed rooms of ten enemies each (every walking, crawling, flying and shooting kind).
game::Level EnemyLevel();
/// The levels the game ships (training levels and the starter world), read from their documents.
std::vector<std::pair<std::string, game::Level>> ShippedLevels();

}  // namespace bench
