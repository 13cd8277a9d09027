/*
 * Looks up its type in PlaymodeManager::NeedToWin when enabled, so that list must be filled
 * beforehand.
 */
#include "game/playmode/hud/need_to_win_checker.hpp"

#include "engine/scene/object.hpp"
#include "game/playmode/playmode_manager.hpp"

void NeedToWinChecker::OnEnable() {
    if (!game::PlaymodeManager::NeedToWin.contains(_blockType)) GetObject().SetActive(false);
}
