/*
 * Opens the editor scene with a separate copy of the level, so changes to the static
 * _LevelForBuild cannot alter the argument PlayLevel receives.
 */
#include "game/playmode/hud/edit_level.hpp"

#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/hud/retry_counter.hpp"

namespace game {

void EditPlayedLevel() {
    BackgroundManager::DestroyBackground();
    RetryCounter::ResetTries();
    const Level copy = LevelBuilder::_LevelForBuild;
    LevelBuilder::PlayLevel(copy, false, scene_index::kEditor);
}

}  // namespace game
