#pragma once
// A button that clicks audibly: its press sounds the click, unless the button's own action makes
// a sound of its own in the same frame.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"

namespace game {

class ClickEffect : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> b;
    void Start() override;
};

}  // namespace game
