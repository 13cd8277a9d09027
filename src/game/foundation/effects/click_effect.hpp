#pragma once
// A button that clicks audibly.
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
