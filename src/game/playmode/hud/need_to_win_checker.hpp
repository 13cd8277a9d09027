#pragma once
// A marker of one kind of the win condition inside a panel shown after the build (the hint). It
// hides itself for good when the level's win condition does not list its kind; a listed kind
// whose blocks are all gone keeps its marker.
#include "engine/scene/component.hpp"
#include "game/foundation/block_type.hpp"

class NeedToWinChecker : public engine::Component {
  public:
    game::BlockType _blockType = game::BlockType::none;

    void OnEnable() override;
};
