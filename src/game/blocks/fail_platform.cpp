/*
 * Each physics step with an entity in contact moves the platform and its rider down by the same
 * distance, then raises the ramp for the next step. The end of a contact sets the ramp back to
 * zero.
 */
#include "game/blocks/fail_platform.hpp"

#include <algorithm>

#include "engine/physics/collision.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/i_entity.hpp"

namespace game {
namespace {

constexpr float kStep = engine::Time::kStep;

}  // namespace

void FailPlatform::GoDown(float force) {
    GetTransform().Translate({0.0f, -kStep * minForce * force});
}

void FailPlatform::OnCollisionStay(const engine::Collision& collision) {
    engine::Object& other = collision.GetObject();
    if (!other.GetInParent<IEntity>()) return;
    const uint64_t step = engine::World().GetTime().stepCount;
    if (step == sunkInStep_) return;
    sunkInStep_ = step;
    const float ramp = std::clamp(forceTimeFactor, 0.0f, 1.0f);
    GoDown(ramp);
    // The touching collider may sit on a child object, so the walk climbs to the one that is the
    // entity; moving the child alone would pull it off its body.
    engine::Object* rider = &other;
    while (rider->Parent() && !rider->Get<IEntity>()) rider = rider->Parent();
    rider->GetTransform().Translate({0.0f, -kStep * minForce * ramp});
    forceTimeFactor += 3.0f * kStep;
}

void FailPlatform::OnCollisionExit(const engine::Collision& /*collision*/) {
    forceTimeFactor = 0.0f;
}

}  // namespace game
