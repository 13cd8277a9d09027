#include "game/foundation/effects/touch_effect.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace game {

void TouchEffect::OnCreate() {
    sprite_ = GetObject().GetInChildren<engine::SpriteRenderer>();
    startSize = GetTransform().LocalScale();
}

void TouchEffect::OnEnable() {
    if (needAlpha) SetAlpha(1.0f);
}

void TouchEffect::Start() {
    if (inPool) return;
    Anim();
    engine::World().Destroy(GetObject(), duration);
}

void TouchEffect::Anim() {
    using engine::Ease;
    using engine::Tween;
    sequence_.Kill();
    engine::Transform& transform = GetTransform();
    sequence_ = Tween::Sequence(*this);
    if (needAlpha) {
        const float half = duration / 2;
        const float middle = startSize.x + (size - startSize.x) / 2;
        sequence_.Append(Tween::Scale(transform, middle, half).SetEase(Ease::Linear));
        sequence_.Append(Tween::Scale(transform, size, half).SetEase(Ease::Linear));
        sequence_.Join(Tween::To(
                           *this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, half)
                           .SetEase(Ease::Linear));
    } else {
        transform.SetLocalScale(startSize);
        sequence_.Append(Tween::Scale(transform, size, duration).SetEase(Ease::Linear));
    }
    if (inPool) {
        engine::Handle<engine::Object> object(GetObject());
        sequence_.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

void TouchEffect::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* sprite = sprite_.Get()) sprite->color.a = alpha;
}

float TouchEffect::Alpha() const {
    const engine::SpriteRenderer* sprite = sprite_.Get();
    return sprite ? sprite->color.a : 1.0f;
}

}  // namespace game
