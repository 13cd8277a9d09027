#pragma once
// Glass shatters waitTime after the last touch by something allowed to break it (the toucher
// decides: plain glass under a dash, green under a bunny hop, purple under rage). It shatters with
// its own sound and takes its partner with it.
#include <memory>

#include "game/blocks/block_behaviour.hpp"

namespace game {

class GlassBehavuoiur : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    std::shared_ptr<engine::AudioClip> _sound;
    float waitTime = 0.1f;

    void Contact() override;
    void Explode() override;

  protected:
    engine::Routine waitAndExplode(float seconds);
    [[nodiscard]] bool Seen() const;
};

}  // namespace game
