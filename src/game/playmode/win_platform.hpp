#pragma once
// The level's finish. While open it shows its open sprite and sends out rings; while closed it
// shows its closed sprite. The robot touching the open finish wins the level.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/routine.hpp"

namespace game {

class WinPlatform : public engine::Component {
  public:
    bool IsActiveState = false;
    // Set in the template: sprite paths, the ring effect and its interval.
    std::string active;
    std::string unActive;
    std::string onTouch;
    float period = 1.0f;
    engine::Template circle;

    /// Opens or closes the finish; opening again restarts the rings.
    void SetState(bool value);
    /// The robot touches the finish: true when the level is won.
    bool Contact();

  private:
    engine::Routine Circle();
    void ShowSprite(const std::string& sprite);
};

}  // namespace game
