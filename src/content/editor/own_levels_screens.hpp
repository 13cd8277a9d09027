#pragma once
// The menu's screens of the player's own levels: the list, and the new-level name and size
// dialogs. The menu scene places them and opens the list from its buttons.
#include "engine/scene/engine.hpp"

namespace game {
class LevelsInfoScreen;
}

namespace content {

/// The list of own levels (for editing with the new-level button, or for playing), hidden.
game::LevelsInfoScreen& BuildOwnLevelsScreen(engine::Engine& engine, bool forPlay);

/// The menu's way into the editor: a button under the front screen's main one that opens the
/// list of own levels for editing. Returns the list (the menu reopens it on the way back).
game::LevelsInfoScreen& BuildEditorEntry(engine::Engine& engine);

}  // namespace content
