#pragma once
// An invisible block is always solid but drawn transparent. A touch fades it in; a while after the
// touch ends it fades out again. A fade that is cut short leaves the colour it reached, and the
// next fade starts from there.
#include "engine/tween/tween.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class InvisibleBlockBehaviour : public BlockBehaviour {
  public:
    bool visibleNow = false;
    /// Seconds of the fade-in.
    float _needToVisible = 0.25f;
    /// Seconds the block stays shown after a touch ends.
    float _visibleDuration = 1.5f;
    /// Seconds of the fade-out.
    float _needToInvisible = 0.75f;
    engine::TweenHandle _tween;
    bool becomingVisible = false;
    bool becomingInVisible = false;

    using BlockBehaviour::Contact;
    void Start() override;
    void Contact() override;
    void UnContact() override;
    void MakeVisible();
    void MakeInVisible();

  private:
    engine::TweenHandle Fade(float alpha, float seconds);
};

}  // namespace game
