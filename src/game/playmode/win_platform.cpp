/*
 * Runs the finish as a switch between two states, with two endless routines giving the open one
 * its effects. SetState stops both routines before it picks a sprite and, when opening, starts
 * them afresh. Circle sends rings from a pool this component owns, while Stars takes its effects
 * from the shared ClickEffectPool. Contact reads the same flag that SetState stores.
 */
#include "game/playmode/win_platform.hpp"

#include "game/blocks/moving_block_behaviour.hpp"

#include <algorithm>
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
    // Stored before the early return, so Contact answers by the new state even when there is no
    // sprite to change.
    IsActiveState = value;
    if (GetObject().Destroying() || !GetObject().Get<engine::SpriteRenderer>()) return;
    try {
        // Without this, opening an already open finish would leave two ring loops and two star
        // loops running.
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

void WinPlatform::OnDestroyed() {
    for (const auto& handle : rings_.effects) {
        if (TouchEffect* ring = handle.Get(); ring && !ring->GetObject().Destroying()) {
            engine::World().Destroy(ring->GetObject());
        }
    }
}

void WinPlatform::SendRing() {
    if (!circle) return;
    if (!rings_.effectTemplate) rings_.effectTemplate = circle;
    TouchEffect* ring = rings_.GetEffect();
    if (!ring) return;
    // A ring fades for its duration while the next ones go out: the rings that overlap are all
    // made with the first, none later in play.
    constexpr size_t kMostRings = 8;
    // With a duration of 2.5 and a period of 1 this gives 3 rings; a ratio of 20 is capped at 8.
    // The loop below also ends when a spawn fails.
    const size_t overlapping = std::min(kMostRings, static_cast<size_t>(ring->duration / Period()) + 1);
    while (rings_.effects.size() < overlapping && rings_.spawnNewEffect()) {
    }
    ring->inPool = true;
    engine::Object& object = ring->GetObject();
    // Moved and restarted before activation, so a reused ring does not appear where it last faded.
    object.GetTransform().SetPosition(GetTransform().Position());
    ring->Restart();
    object.SetActive(true);
}

engine::Routine WinPlatform::Circle() {
    for (;;) {
        SendRing();
        co_await engine::Wait::Seconds(Period());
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
        // A frequency of 4 waits 0.25 seconds; zero or less falls back to one second, which avoids
        // dividing by zero.
        co_await engine::Wait::Seconds(frequency > 0.0f ? 1.0f / frequency : 1.0f);
    }
}

}  // namespace game
