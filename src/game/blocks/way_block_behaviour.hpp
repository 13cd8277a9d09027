#pragma once
// A signpost pointing the right or the wrong way. A touch plays its sound and lets its sign rise,
// at most once every half second.
#include <memory>

#include "engine/audio/clip.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class WayBlockBehaviour : public BlockBehaviour {
  public:
    /// The rising sign (an object with a WayEffect).
    engine::Template effect;
    bool _canContact = true;
    std::shared_ptr<engine::AudioClip> _sound;

    using BlockBehaviour::Contact;
    void Contact() override;

  protected:
    engine::Routine Co_ContactDelay();
};

}  // namespace game
