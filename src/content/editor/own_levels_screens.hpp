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

/// The two lists of own levels, which the menu reopens on the way back from a level.
struct OwnLevelsEntry {
    game::LevelsInfoScreen& edit;
    game::LevelsInfoScreen& play;
};

/// The menu's ways to the player's own levels: two buttons under the front screen's main one that
/// open the list for editing and the list for playing.
OwnLevelsEntry BuildEditorEntry(engine::Engine& engine);

}  // namespace content
