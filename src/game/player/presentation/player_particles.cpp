/*
 * Turns a motion into one of a few fixed dust angles and spawns template copies there, once or in
 * a loop. The loop reads its place and angle from shared fields before each puff, so callers steer
 * it by rewriting them.
 */
#include "game/player/presentation/player_particles.hpp"

#include <cmath>

#include "engine/graphics/particle_system.hpp"
#include "engine/scene/object.hpp"

namespace game {

DustRotation PlayerParticles::GetRotation(engine::Vec2 d) {
    if (d.SqrLength() < 1e-10f) return {};
    const float ax = std::fabs(d.x), ay = std::fabs(d.y);
    if (ay > ax) return {d.y > 0 ? 90.0f : 270.0f, 90, -90};
    // Leftward motion has x = 0; the nonzero y and z keep it from reading as "no dust".
    if (ay < ax) return {d.x > 0 ? 180.0f : 0.0f, 90, -90};
    // An exact diagonal is treated as downward: (1, -1) gives 225, which throws the dust up and to
    // the left.
    return {d.x > 0 ? 225.0f : 315.0f, 90, -90};
}

engine::Object* PlayerParticles::SpawnP(engine::Vec2 p, DustRotation r) {
    if (!particles) return nullptr;
    // The x angle a turns the emitter to (cos a, -sin a): against the motion it was picked for.
    return &engine::World().Instantiate(particles, {p.x, p.y}, -r.x);
}

void PlayerParticles::PlayOnce(engine::Vec2 p, engine::Vec2 d) {
    DustRotation r = GetRotation(d);
    if (!r.IsZero()) SpawnP(p, r);
}

void PlayerParticles::PlayLooped(engine::Vec2 p, engine::Vec2 d) {
    DustRotation r = GetRotation(d);
    if (r.IsZero()) return;
    co_pos = p;
    co_rot = r;
    if (routine_ != 0) return;
    engine::Object* first = SpawnP(p, r);
    const engine::ParticleSystem* system = first ? first->GetInChildren<engine::ParticleSystem>() : nullptr;
    routine_ = StartRoutine(Repeat(system ? system->duration : 0.1f));
}

void PlayerParticles::UpdateTransform(engine::Vec2 p, DustRotation r) {
    co_pos = p;
    co_rot = r;
}

void PlayerParticles::Stop() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
}

engine::Routine PlayerParticles::Repeat(float period) {
    for (;;) {
        // Waits first, because PlayLooped has already thrown the first puff.
        co_await engine::Wait::Seconds(period);
        SpawnP(co_pos, co_rot);
    }
}

}  // namespace game
