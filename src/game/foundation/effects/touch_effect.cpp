/*
 * Plays a ring's growth and fade as one tween sequence, on a sprite's transform or an interface
 * rectangle. OnCreate must run first, as it finds what is drawn and records the starting scale.
 * Start plays and destroys a ring that stands alone; a pooled ring waits for Anim or Restart and
 * is deactivated when its sequence completes.
 */
#include "game/foundation/effects/touch_effect.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace game {

void TouchEffect::OnCreate() {
    if (_isSprite) {
        sprite_ = GetObject().GetInChildren<engine::SpriteRenderer>();
    } else {
        image_ = GetObject().GetInChildren<engine::ui::Image>();
        rect_ = GetObject().Get<engine::ui::RectTransform>();
    }
    startSize = _isSprite ? GetTransform().LocalScale() : engine::Vec2{Scale(), Scale()};
}

// Without a rectangle it falls back to the transform's x scale, so scaling is taken as uniform.
float TouchEffect::Scale() const {
    if (const engine::ui::RectTransform* rect = rect_.Get()) return rect->scale;
    return GetTransform().LocalScale().x;
}

void TouchEffect::SetScale(float scale) {
    if (engine::ui::RectTransform* rect = rect_.Get()) {
        rect->scale = scale;
    } else {
        GetTransform().SetLocalScale({scale, scale});
    }
}

engine::TweenHandle TouchEffect::ScaleTo(float scale, float seconds) {
    if (_isSprite) return engine::Tween::Scale(GetTransform(), scale, seconds);
    // An interface image is drawn at its rectangle's scale, not its transform's.
    return engine::Tween::To(
        *this, [this] { return Scale(); }, [this](float s) { SetScale(s); }, scale, seconds);
}

void TouchEffect::OnEnable() {
    // The last run left alpha at 0, so a reused ring would otherwise stay invisible.
    if (needAlpha) SetAlpha(1.0f);
}

void TouchEffect::Start() {
    if (inPool) return;
    Anim();
    engine::World().Destroy(GetObject(), duration);
}

void TouchEffect::Restart() {
    if (_isSprite) {
        GetTransform().SetLocalScale(startSize);
    } else {
        SetScale(startSize.x);
    }
    Anim();
}

void TouchEffect::Anim() {
    using engine::Ease;
    using engine::Tween;
    // Stops a run still in progress, so two sequences never drive the same scale.
    sequence_.Kill();
    sequence_ = Tween::Sequence(*this);
    if (needAlpha) {
        const float half = duration / 2;
        // Halfway between the two scales, so the growth keeps one speed across both halves: from
        // 0.2 to 1.0 the middle is 0.6.
        const float middle = startSize.x + (size - startSize.x) / 2;
        sequence_.Append(ScaleTo(middle, half).SetEase(Ease::Linear));
        sequence_.Append(ScaleTo(size, half).SetEase(Ease::Linear));
        // Join runs the fade alongside the second growth step instead of after it.
        sequence_.Join(Tween::To(
                           *this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, half)
                           .SetEase(Ease::Linear));
    } else {
        SetScale(startSize.x);
        sequence_.Append(ScaleTo(size, duration).SetEase(Ease::Linear));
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
    if (engine::ui::Image* image = image_.Get()) image->color.a = alpha;
}

float TouchEffect::Alpha() const {
    if (const engine::SpriteRenderer* sprite = sprite_.Get()) return sprite->color.a;
    if (const engine::ui::Image* image = image_.Get()) return image->color.a;
    return 1.0f;
}

}  // namespace game
