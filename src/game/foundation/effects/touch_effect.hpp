#pragma once
// A ring that pops up where the player touched: it grows to `size` and, with needAlpha, fades out
// over the second half. A pooled ring hides itself at the end, which hands it back to its pool;
// one placed on its own animates once and removes itself. It is drawn either as a world sprite or,
// with _isSprite off, as an interface image (scaled through its rectangle).
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class TouchEffect : public engine::Component {
  public:
    /// A world sprite; else an interface image.
    bool _isSprite = true;
    float duration = 0.35f;
    /// The scale at the end.
    float size = 1.0f;
    bool needAlpha = true;
    bool inPool = false;
    bool infinite = false;
    /// The scale the ring had when it was made.
    engine::Vec2 startSize{1, 1};

    void Anim();
    /// Animates again from the scale it was made at, as a newly made ring does (Anim alone goes
    /// on from the scale the ring has).
    void Restart();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

  private:
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] float Scale() const;
    void SetScale(float scale);
    engine::TweenHandle ScaleTo(float scale, float seconds);

    engine::Handle<engine::SpriteRenderer> sprite_;
    engine::Handle<engine::ui::Image> image_;
    engine::Handle<engine::ui::RectTransform> rect_;
    engine::TweenHandle sequence_;
};

}  // namespace game
