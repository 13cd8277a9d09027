#pragma once
// The play scene's HUD and its screens: the bar of limits with the pause button, the power-up
// icons, the win-condition hint, the training hint, the loading screen, the pause panel and the
// win and fail screens. Build it in the play scene before play mode: the HUD's start must run
// first (it also asks for that with its start order).
#include "engine/scene/engine.hpp"

namespace game {
class PlaymodeUIManager;
}

namespace content {

game::PlaymodeUIManager& BuildPlayHud(engine::Engine& world);

}  // namespace content
