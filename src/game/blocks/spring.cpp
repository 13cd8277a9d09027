/*
 * Runs each launch as a chain of animation callbacks. Contact measures the arrival and picks a
 * strength, Compress plays the compression and queues what follows, and BackToDefault plays the
 * return, then re-enables the zone and empties onComplete. TrySpring does the throw, called either
 * from that queue or from a short timer. In between, force and direction carry the chosen launch.
 * The virtual hooks let a derived spring change placement, deflection and timing without touching
 * the chain.
 */
#include "game/blocks/spring.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/blocks/i_entity.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/player/player_controller.hpp"

namespace game {

namespace {

bool Near(engine::Vec2 a, engine::Vec2 b) {
    return (a - b).Length() <= 1e-5f;
}

bool NearAngle(float a, float b) {
    return std::fabs(a - b) <= 1e-4f;
}

// Searches the object first and then its parents, so the nearest entity wins; a collider on a
// child object still finds its owner.
IEntity* EntityOf(engine::Object& object) {
    for (engine::Object* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (auto* entity = dynamic_cast<IEntity*>(component.get())) return entity;
        }
    }
    return nullptr;
}

}  // namespace

void Spring::Start() {
    // Fits the body and zone to the initial sprite, before any animation has shown a frame.
    OnNewFrameHandler();
    onNewFrame.emplace_back([this] { OnNewFrameHandler(); });
    // Read before Place, since an override may shift the spring along direction.
    direction = GetTransform().Up();
    Place();
}

void Spring::Place() {
    float angle = std::fmod(GetTransform().Angle(), 360.0f);
    // fmod keeps the sign, so -45 has to become 315 to match the cases below.
    if (angle < 0.0f) angle += 360.0f;
    engine::Transform& at = GetTransform();
    if (Near(at.Up(), {0, -1})) at.Translate({0.5f, 0.5f});
    if (angle == 135.0f) at.Translate({1.0f, 0.5f});
    if (angle == 315.0f) at.Translate({0.0f, -0.5f});
    if (NearAngle(angle, 225.0f)) {
        at.Translate({0.0f, 0.5f});
    } else if (NearAngle(angle, 45.0f)) {
        at.Translate({1.0f, -0.5f});
    }
}

bool Spring::PointsUp() const {
    return Near(GetTransform().Up(), {0, 1});
}

void Spring::Contact(engine::Vec2 velocity) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && renderer->IsVisible())
        AudioManager::PlaySound(_spring);
    float speed = 0.0f;
    if (Near(direction, {0, 1})) {
        speed = std::fabs(velocity.y);
        // Only x is replaced, so the upward push keeps its full strength. An arrival at (3, -4)
        // gives the direction (0.6, 1), and with minForce 11 a push of (6.6, 11).
        if (Deflects()) direction.x = velocity.Length() < 1e-5f ? 0.0f : velocity.Normalized().x;
    } else if (Near(direction, {1, 0}) || Near(direction, {-1, 0})) {
        speed = std::fabs(velocity.x);
    }
    if (speed >= velForMaxForce) {
        // Stays off for the whole cycle; TrySpring reads only its size and offset, which it still
        // has while disabled.
        if (auto* zone = forSpringCollider.Get()) zone->SetEnabled(false);
        SpringMax();
    } else if (speed >= velForMinForce) {
        if (auto* zone = forSpringCollider.Get()) zone->SetEnabled(false);
        SpringMin();
    }
}

void Spring::SpringMax() {
    Compress(maxForce, "MaxSpring", &Spring::PlayMaxToDef);
}

void Spring::SpringMin() {
    Compress(minForce, "MinSpring", &Spring::PlayMinToDef);
}

void Spring::Compress(float launch, const char* anim, void (Spring::*toDefault)(const std::string&)) {
    force = launch;
    PlayAnim(anim);
    const bool atTheEnd = ThrowsAfterCompression();
    if (!atTheEnd) StartRoutine(ApplyInTime(0.02f));
    // Queued before the throw, so the return animation is started first. Animate waits one step
    // before its first frame, so the zone has not moved yet when TrySpring measures it.
    onComplete.emplace_back([this, toDefault](const std::string& name) { (this->*toDefault)(name); });
    if (atTheEnd) onComplete.emplace_back([this](const std::string& name) { TrySpring(name); });
}

engine::Routine Spring::ApplyInTime(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // The name only has to pass the check in TrySpring; the strength was already stored in force,
    // so this serves weak launches too.
    TrySpring("MaxSpring");
}

void Spring::TrySpring(const std::string& anim) {
    if (anim != "MaxSpring" && anim != "MinSpring") return;
    engine::BoxCollider* zone = forSpringCollider.Get();
    if (!zone) return;
    // The zone's offset is measured along the spring's own up axis: with Up (1, 0) and an offset
    // of 1 the centre lies one unit to the right.
    const engine::Vec2 centre = GetTransform().Position() + GetTransform().Up() * zone->Offset().y;
    bool robotPushed = false;
    for (engine::Collider* hit : engine::Physics::OverlapBoxAll(centre, zone->Size(), 0.0f)) {
        IEntity* entity = EntityOf(hit->GetObject());
        if (!entity) continue;
        if (auto* robot = dynamic_cast<PlayerController*>(entity)) {
            // The robot may be hit through several colliders, and without this it would be pushed
            // once for each.
            if (robotPushed) continue;
            robotPushed = true;
            if (StopsTheRobot()) robot->Rb().SetVelocity({});
        }
        entity->Spring(direction * force);
    }
    // Drops the deflection, so that the next arrival is judged against the plain axis again.
    direction = GetTransform().Up();
}

void Spring::PlayMaxToDef(const std::string& anim) {
    // The handler stays queued during the return animation, whose name it must ignore or it would
    // start the return again.
    if (anim == "MaxSpring") BackToDefault("MaxToDef");
}

void Spring::PlayMinToDef(const std::string& anim) {
    if (anim == "MinSpring") BackToDefault("MinToDef");
}

void Spring::BackToDefault(const char* anim) {
    PlayAnim(anim);
    onComplete.emplace_back([this](const std::string&) {
        if (auto* zone = forSpringCollider.Get()) zone->SetEnabled(true);
        // Animate runs a copy of the list, so clearing it here does not destroy the handler being
        // executed.
        onComplete.clear();
    });
}

void Spring::PlayAnim(const std::string& name) {
    for (const FrameAnim& animation : animations) {
        if (animation.Name != name) continue;
        // Two running animations would overwrite each other's sprite and collider sizes.
        if (animator) StopRoutine(animator);
        animator = StartRoutine(Animate(animation));
        return;
    }
}

// Taken by value because the routine outlives the call that starts it.
engine::Routine Spring::Animate(FrameAnim animation) {
    // There is one wait before the first frame and one after each, hence the extra 1: four frames
    // in 0.5 seconds give steps of 0.1. An empty list waits out the full duration.
    const float step = animation.Duration / static_cast<float>(animation.Frames.size() + 1);
    co_await engine::Wait::Seconds(step);
    for (const std::string& frame : animation.Frames) {
        ShowFrame(frame);
        const auto handlers = onNewFrame;
        for (const auto& handler : handlers) handler();
        co_await engine::Wait::Seconds(step);
    }
    // Cleared before the handlers run, because they may call PlayAnim, which would otherwise stop
    // the very routine that is running them.
    animator = 0;
    const auto handlers = onComplete;
    for (const auto& handler : handlers) handler(animation.Name);
}

void Spring::ShowFrame(const std::string& sprite) {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    renderer->SetSprite(sprite);
    auto height = frameHeights.find(sprite);
    // A sprite without a recorded height keeps the size of the one before.
    if (height != frameHeights.end()) renderer->size.y = height->second;
}

void Spring::OnNewFrameHandler() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // The sprite stands on the spring's base: its local bounds are centred half its height up.
    const engine::Vec2 half = renderer->size * 0.5f;
    const float centreY = (0.5f - renderer->pivot.y) * renderer->size.y;
    if (auto* body = bodyCollider.Get()) {
        body->SetSize(half * 2.0f);
        body->SetOffset({0.0f, half.y});
    }
    if (auto* zone = forSpringCollider.Get())
        zone->SetOffset({0.0f, centreY + half.y + zone->Size().y * 0.5f});
}

}  // namespace game
