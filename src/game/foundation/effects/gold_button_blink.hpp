#pragma once
// A golden shine that blinks on a button: it fades in for a second, out for a second, rests for
// three, and again; it is off while a finger is down.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

class GoldButtonBlink : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> gold;
    engine::Handle<engine::ui::Button> button;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    engine::TweenHandle cycle_;
};

}  // namespace game
