#pragma once
// The menu scene's screens, each on a canvas of its own. Each builder returns the screen's
// root; the ones that start hidden are made inactive by their builder.
#include <string_view>

#include "engine/scene/engine.hpp"

namespace game {
class MainMenuManager;
class TrainScreen;
}  // namespace game

namespace content::menus {

/// Reference pixels of a training row.
inline constexpr float kTrainRowHeight = 112.0f;  // ten rows fit above Back

/// The front screen: the title, the robot on its blocks, the gold Play button and the row of
/// bottom tabs.
engine::Object& BuildFrontScreen(engine::Engine& engine, game::MainMenuManager& menu);
/// The place of one bottom tab on the front ("menu", "world", "x lives", "skins", in that order);
/// the row centres the tabs that are shown, so a hidden one leaves no hole.
engine::Object& FrontTab(engine::Object& front, std::string_view tab);
/// The training list with its back button.
game::TrainScreen& BuildTrainingScreen(engine::Engine& engine, game::MainMenuManager& menu);
/// The exit confirmation.
engine::Object& BuildExitFrame(engine::Engine& engine, game::MainMenuManager& menu);
/// The rate prompt; it shows itself on some menu starts until the player rates the game.
engine::Object& BuildRatePrompt(engine::Engine& engine);
/// The loading screen shown while a level starts.
engine::Object& BuildLoadScreen(engine::Engine& engine, game::MainMenuManager& menu);
/// The busy indicator of story mode and the X-lives run; it hides itself when it is made.
engine::Object& BuildLoadingEffect(engine::Engine& engine);
/// The share button in the front's top bar.
void BuildShareButton(engine::Object& front);
/// Has the menu's buttons send their analytics events; called once the whole scene stands.
void BindMenuReports(engine::Engine& engine);

}  // namespace content::menus
