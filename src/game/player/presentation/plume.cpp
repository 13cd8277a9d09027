/*
 * Starts a shrink and a delayed removal of equal length, then fades the listed renderers each
 * frame by the share of time left.
 */
#include "game/player/presentation/plume.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void Plume::Start() {
    startTime = liveTime;
    sprite = GetObject().Get<engine::SpriteRenderer>();
    if (sprite) startColor = sprite->color;
    engine::Tween::Scale(GetTransform(), engine::Vec2{0.5f, 0.5f}, liveTime);
    engine::World().Destroy(GetObject(), liveTime);
}

void Plume::OnFrame() {
    startTime -= engine::World().GetTime().deltaTime;
    // Runs from 1 down to 0: with 0.375 of 0.5 seconds left, t is 0.75, still mostly startColor.
    const float t = liveTime > 0 ? std::clamp(startTime / liveTime, 0.0f, 1.0f) : 0.0f;
    const engine::Color c = engine::Lerp(endColor, startColor, t);
    for (const auto& renderer : spriteRenderers) {
        if (renderer) renderer->color = c;
    }
}

}  // namespace game
