/*
 * Turns jumps and swipes into rings drawn through the click effect pool. The first ring of a jump
 * is drawn at once, even with no effector instance; the delayed second ring and the swipe trail
 * are routines and need one to run on.
 */
#include "game/foundation/effects/touch_effector.hpp"

#include <cmath>

namespace game {
namespace {

void Ring(engine::Vec2 position, ClickEffectPool::effectType type) {
    ClickEffectPool::SetEffect(position.x, position.y, 0.0f, type);
}

}  // namespace

void TouchEffector::CreateJumpTouchEffect(engine::Vec2 position, effectType type) {
    Ring(position, type);
    if (TouchEffector* self = _instance.Get()) self->StartRoutine(self->SecondRing(position, type));
}

void TouchEffector::CreateJumpTouchEffect(engine::Vec2 position, bool isBhop, bool isRage, bool isInvicible) {
    // The tests run in order of rank, so raging while invincible gives red.
    effectType type = isInvicible ? effectType::red
                      : isRage    ? effectType::purple
                      : isBhop    ? effectType::green
                                  : effectType::blue;
    CreateJumpTouchEffect(position, type);
}

void TouchEffector::CreateBlackTouchEffect(engine::Vec2 position) {
    CreateJumpTouchEffect(position, effectType::black);
}

void TouchEffector::CreateYellowTouchEffect(engine::Vec2 position) {
    CreateJumpTouchEffect(position, effectType::yellow);
}

void TouchEffector::DrawSwipe(const Swipe& swipe) {
    if (TouchEffector* self = _instance.Get()) {
        // Only the newest id is kept; an earlier trail is not stopped here.
        self->swipeRoutine =
            self->StartRoutine(self->Trail(swipe.startPoint, swipe.endPoint, swipe.magnitude));
    }
}

engine::Routine TouchEffector::SecondRing(engine::Vec2 position, effectType type) {
    // Whole milliseconds, as a timer would count them.
    const float delay = std::floor(betweenDelay * 1000.0f) / 1000.0f;
    co_await engine::Wait::RealSeconds(delay);
    Ring(position, type);
}

// Takes its points by value, since the routine outlives the call that started it.
engine::Routine TouchEffector::Trail(engine::Vec2 startPoint, engine::Vec2 endPoint, float magnitude) {
    engine::Vec2 d = endPoint - startPoint;
    const float length = d.Length();
    // A swipe with no length gets a zero direction instead of a division by zero.
    d = length > 0.00001f ? d / length : engine::Vec2{};
    // The fraction is cut off: a magnitude of 3.7 draws rings at 0, 1 and 2 units, then one at the
    // end point. Below 1, only the end ring is drawn.
    const int n = static_cast<int>(magnitude);
    for (int i = 0; i < n; ++i) {
        Ring(startPoint + d * static_cast<float>(i), effectType::yellow);
        co_await engine::Wait::Seconds(swipeDrawDelay);
    }
    Ring(endPoint, effectType::yellow);
}

}  // namespace game
