/*
 * Hands the engine a builder function for each scene index and name, without calling them here.
 * The indices come from both scenes.hpp and the game's scene_index, so a new one must be checked
 * against both.
 */
#include "content/scenes/scenes.hpp"

#include "content/accounts/account_scenes.hpp"
#include "content/editor/editor_scene.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/scene_index.hpp"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(scenes::kBoot, "Boot", BuildBootScene);
    // The boot scene's builder ends with this same function, after adding its managers.
    engine.RegisterScene(scenes::kLoad, "LoadScene", accounts::BuildLoadingScene);
    engine.RegisterScene(game::scene_index::kMenu, "Menu", BuildMenuScene);
    engine.RegisterScene(game::scene_index::kPlaymode, "Playmode", BuildPlaymodeScene);
    engine.RegisterScene(game::scene_index::kEditor, "Constructor", BuildEditorScene);
    engine.RegisterScene(scenes::kRegistration, "Registration", accounts::BuildRegistrationScene);
}

}  // namespace content
