#include "game/playmode/win_platform.hpp"

#include <exception>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace game {

void WinPlatform::ShowSprite(const std::string& sprite) {
    if (auto* renderer = GetObject().Get<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void WinPlatform::SetState(bool value) {
    IsActiveState = value;
    if (GetObject().Destroying() || !GetObject().Get<engine::SpriteRenderer>()) return;
    try {
        StopAllRoutines();
        if (value) {
            ShowSprite(active);
            StartRoutine(Circle());
        } else {
            ShowSprite(unActive);
        }
    } catch (const std::exception& e) {
        engine::log::Warning("finish state: {}", e.what());
    }
}

bool WinPlatform::Contact() {
    if (!IsActiveState) return false;
    ShowSprite(onTouch);
    return true;
}

engine::Routine WinPlatform::Circle() {
    for (;;) {
        if (circle) engine::World().Instantiate(circle, GetTransform().Position());
        co_await engine::Wait::Seconds(period > 0.0f ? period : 1.0f);
    }
}

}  // namespace game
