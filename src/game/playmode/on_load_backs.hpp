#pragma once
// Keeps a button off while the layers of a background are still arriving, and turns it on again
// when the last one is in. A background with nothing to load leaves the button on.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace engine::ui {
class Button;
}

namespace game {

class OnLoadBacks : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;

    void OnCreate() override;
};

}  // namespace game
