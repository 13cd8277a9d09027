#pragma once
// The accounts' scenes and screen parts, as builder functions.
//
//   engine.RegisterScene(0, "Start", content::accounts::BuildStartupScene);
//   engine.RegisterScene(1, "LoadScene", content::accounts::BuildLoadingScene);
//   engine.RegisterScene(5, "Registration", content::accounts::BuildRegistrationScene);
//
// The start-up scene makes the managers that live for the whole run (the accounts' own, with the
// difficulty bands), the start-up login and the loading screen. Other managers that must exist
// before the first login ends are made by the caller in the same scene, before or after.
#include "engine/scene/engine.hpp"

namespace content::accounts {

/// The kept managers of the accounts and the start-up login (scene 0 only: it is loaded once).
void AddStartupManagers(engine::Engine& engine);
/// Scene 0: the managers, the start-up login and the loading screen.
void BuildStartupScene(engine::Engine& engine);
/// The loading screen alone.
void BuildLoadingScene(engine::Engine& engine);
/// Scene 5: e-mail login and registration, with guest play.
void BuildRegistrationScene(engine::Engine& engine);
/// The menu's start-up notices: greeting, update prompts and no-internet panel, with the fetch of
/// the start-up remote settings.
void AddStartNotifications(engine::Engine& engine);

}  // namespace content::accounts
