#pragma once
// Adds the click sound to the button on its object.
#include "engine/scene/component.hpp"

namespace game {

class ClickSoundButton : public engine::Component {
  public:
    void OnCreate() override;
};

}  // namespace game
