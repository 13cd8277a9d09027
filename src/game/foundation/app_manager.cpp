/*
 * Resets the state that would outlive the old scene, then asks the engine for the new one.
 */
#include "game/foundation/app_manager.hpp"

#include "engine/scene/engine.hpp"
#include "game/foundation/level_builder.hpp"

namespace game {

void AppManager::LoadScene(int sceneIndex) {
    LevelBuilder::ClearOnLevelBuildComplete();
    engine::Engine& world = engine::World();
    world.GetTime().timeScale = 1.0f;
    // Compared before prevScene is overwritten below: 3 after 3 gives false, 4 after 3 true.
    needReloadBackground = sceneIndex != prevScene;
    world.LoadScene(sceneIndex);
    prevScene = sceneIndex;
}

}  // namespace game
