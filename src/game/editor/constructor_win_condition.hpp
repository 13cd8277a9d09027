#pragma once
// A win-condition toggle: on while the editor's win condition names its kind. It must start after
// the editor, which copies the win condition from the level when it starts.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/toggle.hpp"
#include "game/foundation/block_type.hpp"

namespace game {

class Constructor;

class ConstructorWinCondition : public engine::Component {
  public:
    BlockType _blockType = BlockType::none;
    engine::Handle<Constructor> _constructor;
    engine::Handle<engine::ui::Toggle> _toggle;

    void OnCreate() override;
    void Start() override;
};

}  // namespace game
