#pragma once
// A ring that pops up where the player touched: it grows to `size` and, with needAlpha, fades out
// over the second half. A pooled ring hides itself at the end, which hands it back to its pool;
// one placed on its own animates once and removes itself.
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class TouchEffect : public engine::Component {
  public:
    float duration = 0.35f;
    /// The scale at the end.
    float size = 1.0f;
    bool needAlpha = true;
    bool inPool = false;
    bool infinite = false;
    /// The scale the ring had when it was made.
    engine::Vec2 startSize{1, 1};

    void Anim();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

  private:
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

    engine::Handle<engine::SpriteRenderer> sprite_;
    engine::TweenHandle sequence_;
};

}  // namespace game
