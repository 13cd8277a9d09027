#pragma once
// The Menu tab of the front's bottom row and the list of game modes it opens.
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "game/foundation/screen.hpp"

namespace content::menus {

struct ModeEntries {
    engine::Handle<game::Screen> training, story, challenges, ownLevels;
};

/// The Menu tab on the front and its screen (inactive); returns the screen.
engine::Object& BuildMenuTab(engine::Engine& engine, engine::Object& front, const ModeEntries& entries);

}  // namespace content::menus
