/*
 * Builds one tween sequence at start: move and scale together, then a fade, then destruction of
 * the object. With the default durations it lasts 0.35 + 0.35 = 0.7 seconds.
 */
#include "game/blocks/way_effect.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void WayEffect::Start() {
    engine::Transform& t = GetTransform();
    // The callbacks below outlive this call, so they capture handles and check them on each use.
    engine::Handle<engine::SpriteRenderer> sprite(GetObject().Get<engine::SpriteRenderer>());
    engine::Handle<engine::Object> self(GetObject());
    auto seq = engine::Tween::Sequence(*this);
    seq.Append(engine::Tween::Move(t, t.Position() + engine::Vec2{0.0f, _y}, _jumpDuration))
        .Join(engine::Tween::Scale(t, _size, _jumpDuration))
        .Append(engine::Tween::To(
            *this, [sprite] { return sprite.Get() ? sprite->color : engine::Color{}; },
            [sprite](engine::Color c) {
                if (sprite.Get()) sprite->color = c;
            },
            engine::Color{1, 1, 1, 0}, _destroyDuration))
        .AppendCallback([self] {
            // Comes last in the sequence, so the object goes only once the fade has finished.
            if (engine::Object* o = self.Get()) engine::World().Destroy(*o);
        });
}

}  // namespace game
