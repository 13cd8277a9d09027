#pragma once
// The skin shop screen and the menu's Skins button that opens it.
#include "engine/scene/engine.hpp"

namespace game {
class Screen;
}

namespace content::menus {

/// The shop, hidden.
game::Screen& BuildShopScreen(engine::Engine& engine);
/// The Skins button at the bottom right of the front screen.
void BuildSkinsButton(engine::Object& front, game::Screen& shop);

}  // namespace content::menus
