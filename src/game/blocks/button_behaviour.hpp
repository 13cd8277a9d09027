#pragma once
// A colour button is a bounce block that stays lit when pressed. A press releases the other
// buttons of its colour and replaces every block of its colour group by its replacement (the
// orange button takes each block's second replacement); the green, pink and yellow buttons also
// exchange two kinds of glass, and the red-and-black button turns every enemy to its other
// colour. A lit button reacts again only once another button of its colour has released it.
#include <memory>

#include "game/blocks/bounce_block_behaviour.hpp"
#include "game/playmode/buttons_and_blocks.hpp"

namespace game {

class ButtonBehaviour : public BounceBlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    /// The colour group this button acts on, taken from play mode at the build.
    ButtonsAndBlocks* toChange = nullptr;
    bool isEnabled = false;
    std::shared_ptr<engine::AudioClip> _onSwitch;

    void Contact() override;
    void Enable();
    void Disable();
    static void SwitchGlassBlocks(BlockType from, BlockType to, BlockList& toNewChange, BlockList& toDelete);

  protected:
    void Initialization() override;
};

}  // namespace game
