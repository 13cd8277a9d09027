#pragma once
// The level's finish. While open it shows its open sprite and sends out rings; while closed it
// shows its closed sprite. The robot touching the open finish wins the level; touching the closed
// one shows the win-condition hint. Its rings are kept and sent out again once they have faded,
// so an open finish costs no new objects while it waits.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/effects/touch_effect.hpp"
#include "game/foundation/pool_controller.hpp"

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
    /// Its rings go with it.
    void OnDestroyed() override;

  private:
    engine::Routine Circle();
    engine::Routine Stars();
    void ShowSprite(const std::string& sprite);
    void SendRing();
    [[nodiscard]] float Period() const { return period > 0.0f ? period : 1.0f; }

    /// Rings made from `circle`, each hidden again when it has faded.
    PoolControllerMini<TouchEffect> rings_;
};

}  // namespace game
