/*
 * Turns its object at a steady rate in one of two ways: Start launches an endless linear tween, or
 * OnFrame adds a step each frame, and useUpdate keeps the two from running together.
 */
#include "game/foundation/effects/gear_rotate.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace game {

void GearRotate::Start() {
    if (useUpdate) return;
    engine::Transform& t = GetTransform();
    const float start = t.LocalAngle();
    tween_ = engine::Tween::LocalRotate(t, start + (_flip ? -359.0f : 359.0f), _duration)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
}

void GearRotate::OnFrame() {
    if (!useUpdate || _duration <= 0) return;
    // At 4 seconds a turn, a frame of 0.02 s adds 1.8 degrees.
    const float turn = 360.0f * engine::World().GetTime().deltaTime / _duration;
    engine::Transform& t = GetTransform();
    t.SetLocalAngle(t.LocalAngle() + (_flip ? -turn : turn));
}

}  // namespace game
