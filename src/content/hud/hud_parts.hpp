#pragma once
// The pieces of the play HUD, one builder per screen.
#include "content/ui/kit.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"

namespace game {
class WinScreen;
class FailScreen;
class ManyLivesHud;
}  // namespace game

namespace content::hud {

using engine::Object;
namespace eui = engine::ui;

// Sort orders: the HUD under its panels, the loading screen over everything.
inline constexpr int kHudOrder = 10;
inline constexpr int kPauseOrder = 20;
inline constexpr int kResultOrder = 30;
inline constexpr int kLoadingOrder = 40;

/// A canvas with nothing to touch of its own: only its pieces take taps.
Object& Overlay(engine::Engine& world, int sortOrder, std::string name);
/// A canvas that dims what is under it and swallows its taps.
Object& Dimmed(engine::Engine& world, int sortOrder, std::string name);
/// A hidden row of the panel holding one full-width cyan button: the offer of a rewarded ad.
eui::Button& RewardedOffer(Object& panel, std::string rowName, std::string label, std::string buttonName);
/// A label placed by its top left corner, that fits its text into the box.
eui::Text& PlacedText(Object& parent, engine::Rect area, std::string text, float size, engine::Color color,
                      eui::Align align = eui::Align::Start, bool bold = true);

/// A button that shares the result with a screenshot, the level's name and its creator.
Object& ShareResultButton(Object& row);

void BuildBar(Object& hud, game::PlaymodeUIManager& manager);
void BuildBonuses(Object& hud, game::PlaymodeUIManager& manager);
void BuildWinConditionHint(Object& hud, game::PlaymodeUIManager& manager);
void BuildTrainingHint(Object& hud);
void BuildLoadingScreen(engine::Engine& world, game::PlaymodeUIManager& manager);
/// The overlay that covers the level while play mode is left.
void BuildExitLoading(engine::Engine& world);
void BuildPauseScreen(engine::Engine& world, game::PlaymodeUIManager& manager, game::ManyLivesHud& run);
game::WinScreen& BuildWinScreen(engine::Engine& world, game::PlaymodeUIManager& manager,
                                game::ManyLivesHud& run);
game::FailScreen& BuildFailScreen(engine::Engine& world, game::PlaymodeUIManager& manager,
                                  game::ManyLivesHud& run);

}  // namespace content::hud
