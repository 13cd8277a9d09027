/*
 * Makes stars fall and other objects drift. The spawner works out its rectangle once, hands the
 * fall's end height to FallingStar, and then creates stars above the top edge. Each star picks a
 * random size and speed, tweens down to that height and destroys itself there, dropping plumes on
 * the way if it has any.
 */
#include "game/foundation/effects/falling_star.hpp"

#include "engine/scene/object.hpp"

namespace game {

void FallingStar::Start() {
    engine::Random& random = engine::World().GetRandom();
    const float scale = random.Range(_size.x, _size.y);
    GetTransform().SetLocalScale({scale, scale});
    const float speed = random.Range(_speed.x, _speed.y);
    const engine::Vec2 from = GetTransform().Position();
    // Falling from 12 to -8 at speed 4 takes 5 seconds; a speed of zero skips the division.
    const float seconds = speed > 0 ? (from.y - y_) / speed : 0.0f;
    // The tween holds a handle, not a reference, so completion does nothing if the star is already
    // gone.
    engine::Handle<engine::Object> self(GetObject());
    tween_ = engine::Tween::Move(GetTransform(), {from.x, y_}, seconds)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     if (self) engine::World().Destroy(*self);
                 });
    // The frequency test also protects the division in Plumes.
    if (_frequency > 0 && _plume) StartRoutine(Plumes());
}

engine::Routine FallingStar::Plumes() {
    for (;;) {
        co_await engine::Wait::Seconds(1.0f / _frequency);
        engine::Transform& t = GetTransform();
        // Placed under the star's parent, so a plume stays where it was dropped instead of falling
        // with the star.
        engine::Object& plume = engine::World().Instantiate(_plume, t.Position(), 0.0f, GetObject().Parent());
        plume.GetTransform().SetLocalScale(t.LocalScale());
    }
}

void StarsSpawner::OnCreate() {
    const engine::Vec2 c = GetTransform().Position(), half = size * 0.5f;
    // Order matters to Spawn: 0 and 3 are the left and right ends, 1 is on the top edge. A height
    // of 6 centred on 0 with margin 1 starts stars at 4 and ends them at -4.
    _corners = {engine::Vec2{c.x - half.x, c.y - half.y}, engine::Vec2{c.x - half.x, c.y + half.y},
                engine::Vec2{c.x + half.x, c.y + half.y}, engine::Vec2{c.x + half.x, c.y - half.y}};
    FallingStar::SetY(_corners[0].y - _margin);
}

void StarsSpawner::OnEnable() {
    // Hiding the spawner's object ends the routine; showing it starts a new one.
    if (_star) StartRoutine(Spawn());
}

engine::Routine StarsSpawner::Spawn() {
    for (;;) {
        const float x = engine::World().GetRandom().Range(_corners[0].x, _corners[3].x);
        engine::World().Instantiate(_star, {x, _corners[1].y + _margin}, 0.0f, &GetObject());
        // Waits after creating, so the first star appears as soon as the spawner is shown.
        co_await engine::Wait::Seconds(_delay);
    }
}

void FailingStar::OnFrame() {
    // Along its own axes: a turned drifter drifts the way it faces.
    engine::Transform& t = GetTransform();
    // Scaled by deltaTime, which makes dir a velocity in units per second at any frame rate.
    t.Translate(t.TransformDirection(dir) * engine::World().GetTime().deltaTime);
}

}  // namespace game
