/*
 * Disables the button if BackgroundManager is still loading, and lets its all-sprites event enable
 * it again.
 */
#include "game/playmode/on_load_backs.hpp"

#include "engine/ui/button.hpp"
#include "game/playmode/background_manager.hpp"

namespace game {

void OnLoadBacks::OnCreate() {
    engine::ui::Button* target = button.Get();
    if (!target || !BackgroundManager::Loading()) return;
    target->SetInteractable(false);
    // The callback tests a handle, so a button destroyed before loading ends is skipped.
    engine::Handle<engine::ui::Button> handle = button;
    BackgroundManager::onLoadAllSprites.Subscribe(*this, [handle] {
        if (handle) handle->SetInteractable(true);
    });
}

}  // namespace game
