#pragma once
// Hands the finger to the blocks it presses and passes over: a block under a press gets its
// pointer-down, a block the finger comes onto gets its pointer-enter, and one it moves on gets its
// drag. Presses on the interface are the interface's. Magnets switch and touch-switched blocks change through
// it.
#include <map>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace game {

class BlockBehaviour;

class BlockPointerRelay : public engine::Component {
  public:
    void OnFrame() override;

  private:
    /// The block under each finger that is down.
    std::map<int, engine::Handle<BlockBehaviour>> under_;
};

}  // namespace game
