#pragma once
// A pickup bobs on the spot (every pickup in the same phase) and may blink between two sprites,
// both only while it is on screen. Touched, it is taken once: it chimes, rises five bobs high
// while shrinking to half size, throws a burst of stars and is gone stepDuration later. What it
// gives is the toucher's business.
#include <memory>
#include <string>

#include "engine/scene/engine.hpp"
#include "engine/tween/tween.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/block_hide_handler.hpp"

namespace game {

class BonusBlockBehaviour : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    std::string defaultVersion;
    /// Empty for a pickup that does not blink.
    std::string lightVersion;
    float lightDuration = 0.4f;
    float yDelta = 0.06f;
    float stepDuration = 0.5f;
    engine::Template starEffect;
    int starsCount = 5;
    engine::TweenHandle stepAnim;
    std::shared_ptr<engine::AudioClip> _sound;
    engine::Handle<engine::Object> _transform;
    engine::Vec2 startPos;
    bool lightSprite = false;
    engine::Handle<BlockHideHandler> visibleH;
    bool haveLightSprite = false;

    void Start() override;
    void OnFrame() override;
    void Contact() override;

  private:
    [[nodiscard]] bool Visible() const;
    void Show(const std::string& sprite);
    void InternalOnBecameVisible();
    void OnStepAnimComplete();
    engine::Routine Co_LightningAnim();
    engine::Routine Co_SpawnStars();
};

}  // namespace game
