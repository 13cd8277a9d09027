/*
 * Steps a sprite through a named animation with one routine at a time; the routine that reaches
 * its end destroys the object.
 */
#include "game/foundation/effects/explosion_effect.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace game {

void ExplosionEffect::OnCreate() {
    sprite_ = GetObject().GetInChildren<engine::SpriteRenderer>();
    // The animations must be filled in by now, or "Start" is not found and nothing plays.
    PlayAnim("Start");
}

void ExplosionEffect::PlayAnim(const std::string& name) {
    auto it = std::find_if(animations.begin(), animations.end(),
                           [&](const FrameAnim& a) { return a.Name == name; });
    if (it == animations.end()) return;
    if (running_ != 0) StopRoutine(running_);
    running_ = StartRoutine(Run(*it));
}

engine::Routine ExplosionEffect::Run(FrameAnim animation) {
    // Four frames over 1 second give 0.2: sprites change at 0.2, 0.4, 0.6 and 0.8, and the object
    // goes at 1.0.
    const float d = animation.Duration / static_cast<float>(animation.Frames.size() + 1);
    for (const std::string& frame : animation.Frames) {
        co_await engine::Wait::Seconds(d);
        if (engine::SpriteRenderer* sprite = sprite_.Get()) sprite->SetSprite(frame);
    }
    co_await engine::Wait::Seconds(d);
    running_ = 0;
    engine::World().Destroy(GetObject());
}

}  // namespace game
