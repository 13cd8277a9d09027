/*
 * Shows and hides a panel; neither method checks the current state, so a repeated call runs the
 * hook again.
 */
#include "game/foundation/screen.hpp"

#include "engine/scene/object.hpp"

namespace game {

void Screen::Show() {
    isActive_ = true;
    OnShow();
    GetObject().SetActive(true);
}

void Screen::Hide() {
    isActive_ = false;
    OnHide();
    GetObject().SetActive(false);
}

}  // namespace game
