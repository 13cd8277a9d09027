#pragma once
// A bounce block lights up for half a second and chimes at each touch (the bounce itself is the
// robot's), while its overlay flickers through its effect frames, a different one every quarter
// second. An overlay with a single frame just shows it.
#include <memory>
#include <string>
#include <vector>

#include "game/blocks/block_behaviour.hpp"

namespace game {

class BounceBlockBehaviour : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    std::string defaultSprite;
    std::string lightSprite;
    engine::Handle<engine::SpriteRenderer> effectsRenderer;
    std::vector<std::string> effects;
    /// The effect frame shown; -1 before the first.
    int index = -1;
    std::shared_ptr<engine::AudioClip> _sound;

    void OnCreate() override;
    void OnEnable() override;
    void Contact() override;
    void PlayTouchSound();

  protected:
    void ShowSprite(const std::string& sprite);
    [[nodiscard]] bool Seen() const;

  private:
    engine::Routine Co_SetEffects();
    engine::Routine Co_SetLightSprite();
};

}  // namespace game
