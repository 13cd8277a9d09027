#pragma once
// The level's finish. While open it shows its open sprite and sends out rings; while closed it
// shows its closed sprite. The robot touching the open finish wins the level; touching the closed
// one shows the win-condition hint.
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
    /// Seconds between rings.
    float period = 1.0f;
    engine::Template circle;
    /// Stars per second, appearing in a square of half size radius around the finish.
    float frequency = 4.0f;
    float radius = 1.0f;

    /// Opens or closes the finish; opening again restarts the rings.
    void SetState(bool value);
    /// The robot touches the finish: true when the level is won.
    bool Contact();
    /// After every frame: the moving blocks may carry their riders again.
    void OnLateFrame() override;

  private:
    engine::Routine Circle();
    engine::Routine Stars();
    void ShowSprite(const std::string& sprite);
};

}  // namespace game
