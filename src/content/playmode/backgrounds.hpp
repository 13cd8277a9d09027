#pragma once
// The level backgrounds by id: their layer sprites for play and their icons for the editor.
#include <string>
#include <vector>

#include "game/playmode/background_load.hpp"

namespace content {

const game::BackgroundsLoad& BackgroundLayers();
/// The back sprite of each background id.
const std::vector<std::string>& BackgroundBacks();
const game::Backgrounds& BackgroundIcons();

}  // namespace content
