#pragma once
// The menu's profile and ladder screens, laid out with the UI kit. Each returns its canvas, built
// hidden-ready: the menu shows and hides the canvas object like any of its panels.
#include "engine/scene/engine.hpp"
#include "game/foundation/screen.hpp"

namespace content::accounts {

/// The player and creator panels with the coin balance.
engine::Object& BuildProfileScreen(engine::Engine& engine);
/// The ladders of the menu: a tab for each statistic over one ladder at a time, and Back.
engine::Object& BuildLaddersScreen(engine::Engine& engine);

/// The menu's way to the profile: a button in the front's top bar opens the profile, whose Ladders
/// button opens the ladders and whose Skins button the shop. The profile's balance label is also
/// the front's coin pill, so both show the same figure. Without a backend there is nothing to show
/// and no button.
void PlaceProfileEntry(engine::Engine& engine, engine::Object& front, game::Screen& shop);

}  // namespace content::accounts
