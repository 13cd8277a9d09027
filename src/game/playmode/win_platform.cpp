#include "game/playmode/win_platform.hpp"

#include "game/blocks/moving_block_behaviour.hpp"

#include <exception>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"

namespace game {

void WinPlatform::ShowSprite(const std::string& sprite) {
    if (auto* renderer = GetObject().Get<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void WinPlatform::OnLateFrame() {
    MovingBlockBehaviour::movedT.clear();
}

void WinPlatform::SetState(bool value) {
    IsActiveState = value;
    if (GetObject().Destroying() || !GetObject().Get<engine::SpriteRenderer>()) return;
    try {
        StopAllRoutines();
        if (value) {
            ShowSprite(active);
            StartRoutine(Circle());
            StartRoutine(Stars());
        } else {
            ShowSprite(unActive);
        }
    } catch (const std::exception& e) {
        engine::log::Warning("finish state: {}", e.what());
    }
}

bool WinPlatform::Contact() {
    if (!IsActiveState) {
        PlaymodeUIManager::ShowWinConditionText();
        return false;
    }
    ShowSprite(onTouch);
    return true;
}

engine::Routine WinPlatform::Circle() {
    for (;;) {
        if (circle) engine::World().Instantiate(circle, GetTransform().Position());
        co_await engine::Wait::Seconds(period > 0.0f ? period : 1.0f);
    }
}

engine::Routine WinPlatform::Stars() {
    engine::Random& random = engine::World().GetRandom();
    for (;;) {
        const engine::Vec2 at = GetTransform().Position() +
                                engine::Vec2{random.Range(-radius, radius), random.Range(-radius, radius)};
        if (TouchEffect* star =
                ClickEffectPool::SetEffect(at.x, at.y, 0.0f, ClickEffectPool::effectType::star)) {
            engine::Tween::Rotate(star->GetTransform(), random.Range(-359.0f, 359.0f), star->duration);
        }
        co_await engine::Wait::Seconds(frequency > 0.0f ? 1.0f / frequency : 1.0f);
    }
}

}  // namespace game
