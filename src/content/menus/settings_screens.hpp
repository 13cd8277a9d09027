#pragma once
// The menu's settings and help screens, and the top bar of the front screen that opens them.
#include "engine/scene/engine.hpp"

namespace game {
class Screen;
}

namespace content::menus {

/// The settings screen, hidden.
game::Screen& BuildSettingsScreen(engine::Engine& engine);
/// The help book of every block group, hidden.
game::Screen& BuildHelpScreen(engine::Engine& engine);
/// The coin pill and the help and settings buttons along the top of the front screen.
void BuildFrontBar(engine::Object& front, game::Screen& settings, game::Screen& help);

}  // namespace content::menus
