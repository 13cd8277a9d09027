/*
 * Plays a swirl as a tween sequence on its own transform, while OnFrame keeps turning it; the last
 * step deactivates the object instead of destroying it.
 */
#include "game/blocks/teleport_effect.hpp"

#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void TeleportEffect::Teleport(bool /*start*/) {
    // A time of 3 gives a phase of 1: two seconds growing, one shrinking.
    const float phase = time / 3.0f;
    engine::Transform& t = GetTransform();
    t.SetLocalScale({0.0f, 0.0f});
    // The callback runs later, so it holds a handle rather than a pointer.
    engine::Handle<engine::Object> self(GetObject());
    auto seq = engine::Tween::Sequence(*this);
    seq.Append(engine::Tween::Scale(t, 2.0f, 2.0f * phase).SetEase(engine::Ease::Linear))
        .Append(engine::Tween::Scale(t, 0.0f, phase).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            if (engine::Object* o = self.Get()) o->SetActive(false);
        });
}

void TeleportEffect::OnFrame() {
    engine::Transform& t = GetTransform();
    t.SetLocalAngle(t.LocalAngle() + speed * engine::World().GetTime().deltaTime);
}

}  // namespace game
