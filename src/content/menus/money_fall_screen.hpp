#pragma once
// The coin rain over the menu: the coins, the count collected and the multiplier button.
#include "engine/scene/engine.hpp"

namespace game {
class MoneyFall;
}

namespace content::menus {

/// The rain's canvas with its manager; it hides itself when there is nothing to pay.
game::MoneyFall& BuildMoneyFall(engine::Engine& engine);

}  // namespace content::menus
