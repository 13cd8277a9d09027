/*
 * Adds up frame time and hands the matching frame to the object's SpriteRenderer, on enabling and
 * then every frame.
 */
#include "engine/graphics/frame_animation.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace engine {

int FrameAnimation::FrameIndex() const {
    if (frames.empty() || fps <= 0) return 0;
    int n = static_cast<int>(frames.size());
    int i = static_cast<int>(std::floor(elapsed_ * fps));
    // Without looping the last frame holds.
    return loop ? i % n : std::min(i, n - 1);
}

void FrameAnimation::OnEnable() {
    Apply();
}

void FrameAnimation::OnFrame() {
    const Time& t = Engine::Current().GetTime();
    elapsed_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    float cycle = fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f;
    // Keeps the remainder so the rhythm holds: 6 frames at 12 fps last 0.5 s, so 0.52 becomes
    // 0.02.
    if (loop && cycle > 0 && elapsed_ >= cycle) elapsed_ = std::fmod(elapsed_, cycle);
    Apply();
}

void FrameAnimation::Apply() {
    if (frames.empty()) return;
    if (auto* sprite = GetObject().Get<SpriteRenderer>())
        sprite->SetSprite(frames[static_cast<size_t>(FrameIndex())]);
}

}  // namespace engine
