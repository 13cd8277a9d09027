/*
 * Writes the restart counter unchanged, so the first try shows 0.
 */
#include "game/playmode/hud/pause_screen.hpp"

#include <string>

#include "game/playmode/hud/retry_counter.hpp"

void PauseScreen::SetPanels() {
    if (engine::ui::Text* text = _retriesText.Get()) text->text = std::to_string(game::RetryCounter::retries);
}
