#pragma once
// The menu's settings and help screens, and the top bar of the front screen that opens them.
#include "engine/scene/engine.hpp"

namespace engine::ui {
class Button;
}
namespace game {
class Screen;
}

namespace content::menus {

/// The settings screen, hidden.
game::Screen& BuildSettingsScreen(engine::Engine& engine);
/// The help book of every block group, hidden.
game::Screen& BuildHelpScreen(engine::Engine& engine);
/// The button shows the screen and reports the opening to analytics under the key.
void OpenWith(engine::ui::Button& button, game::Screen& screen, const char* analyticsKey);
/// The button hides the screen, with the exit sound when asked.
void CloseWith(engine::ui::Button& button, game::Screen& screen, bool exitSound);
/// The coin pill and the help and settings buttons along the top of the front screen.
void BuildFrontBar(engine::Object& front, game::Screen& settings, game::Screen& help);

}  // namespace content::menus
