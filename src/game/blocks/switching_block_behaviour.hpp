#pragma once
// A switching block alternates between two blocks: the first stands for `delay` seconds, then the
// second, and so on from the level's start. Blowing it up blows up both.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class SwitchingBlockBehaviour : public BlockBehaviour {
  public:
    /// The two blocks made from fromBlock and toBlock.
    engine::Handle<BlockBehaviour> fromMade;
    engine::Handle<BlockBehaviour> toMade;

    void Explode() override;

  protected:
    void Initialization() override;
    engine::Routine Co_Switching();

  private:
    engine::Handle<BlockBehaviour> MakeChild(const BlockTemplate* child);
};

}  // namespace game
