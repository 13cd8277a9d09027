/*
 * Keeps switches in the stored preferences and applies small settings to scene objects. The
 * isActive methods read the preference on each call and need no manager in the scene, while
 * DebugSettings applies its value once, in Start.
 */
#include "game/foundation/settings/app_settings.hpp"

#include "engine/device/platform.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"

namespace game {

bool CameraClipSettings::isActive() {
    return engine::Preferences::Shared().GetInt(CameraClipKey, 1) == 1;
}

void CameraClipSettings::SetState(bool active) {
    engine::Preferences::Shared().SetInt(CameraClipKey, active ? 1 : 0);
    analytics::LogEvent(IngameEvent::MainMenu_Options_FixedCamera);
}

bool DebugSettings::isActive() {
    return engine::Preferences::Shared().GetInt(DebugSettingsKey, 0) == 1;
}

void DebugSettings::Start() {
    const bool show = isActive();
    for (const auto& object : debugObjects) {
        if (object) object->SetActive(show);
    }
}

void VSyncMobile::Start() {
    engine::platform::SetTargetFrameRate(60);
}

// The size is worked out from boxStartSize, so enabling the component again does not add up. With
// the default base of 1080 by 1920, a screen 1920 wide and 1080 high leaves the box at its start
// size.
void CameraSafezoneResize::OnEnable() {
    engine::BoxCollider* box = collider2D.Get();
    const engine::platform::Screen& screen = engine::platform::GetScreen();
    if (!box || screen.width <= 0 || screen.height <= 0) return;
    box->SetSize({boxStartSize.x * baseScreenSize.x / static_cast<float>(screen.height),
                  boxStartSize.y * baseScreenSize.y / static_cast<float>(screen.width)});
}

void HideOnEnable::OnEnable() {
    if (engine::Object* object = obj.Get()) object->SetActive(false);
}

}  // namespace game
