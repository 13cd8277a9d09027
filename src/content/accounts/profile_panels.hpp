#pragma once
// The menu's profile and ladder screens, laid out with the UI kit. Each returns its canvas, built
// hidden-ready: the menu shows and hides the canvas object like any of its panels.
#include <string>

#include "engine/scene/engine.hpp"
#include "game/accounts/ladder_rules.hpp"

namespace content::accounts {

/// The player and creator panels with the coin balance.
engine::Object& BuildProfileScreen(engine::Engine& engine);
/// One ladder of a statistic, with its paging buttons and the player's own row.
engine::Object& BuildLadderScreen(engine::Engine& engine, const std::string& title,
                                  const std::string& statistic, game::LadderType type);

}  // namespace content::accounts
