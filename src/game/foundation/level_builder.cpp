/*
 * Hands a level to the next scene through static state, which a scene load leaves in place.
 * PlayLevel stores the level and its flags before it asks for the scene, so the new scene finds
 * them ready.
 */
#include "game/foundation/level_builder.hpp"

#include "engine/scene/log.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"

namespace game {

void LevelBuilder::PlayLevel(const Level& level, bool online, int sceneIndex) {
    _LevelForBuild = level;
    engine::log::Info("{}", level.MetaData.BackgroundId);
    onlineLevel = online && sceneIndex == scene_index::kPlaymode;
    trainingLevel = false;
    AppManager::LoadScene(sceneIndex);
}

void LevelBuilder::PlayLevel(const std::string& levelName, bool online, int sceneIndex) {
    // Loading comes first, so when it throws, the current level and flags stay as they were.
    PlayLevel(SaveManager::LoadLevel(levelName), online, sceneIndex);
}

void LevelBuilder::CreateNewLevel(const std::string& levelName, const std::string& creatorName) {
    Level level(levelName, creatorName);
    SaveManager::SaveLevel(level);
    _LevelForBuild = level;
}

void LevelBuilder::OnLevelBuildComplete() {
    if (_OnLevelBuildComplete.Count() > 0) _OnLevelBuildComplete.Raise();
    // Set after the event, once the subscribers have run.
    buildedLevel = true;
}

engine::Object& LevelBuilder::InstantiatePlayerTile() {
    const Vector3& spawn = _LevelForBuild.StructInfo.PlayerSpawnPoint;
    return engine::World().Instantiate(playerTile, {spawn.x, spawn.y});
}

}  // namespace game
