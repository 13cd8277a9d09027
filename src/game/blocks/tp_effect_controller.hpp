#pragma once
// The pool of teleport swirls that the robot and the shot balls show at both ends of a teleport.
#include "game/blocks/teleport_effect.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/pool_controller.hpp"

namespace game {

class TPEffectController : public PoolController<TeleportEffect> {
  public:
    static inline engine::Handle<TPEffectController> instance;

    void OnCreate() override;
    /// Shows a swirl at pos (the entry when start is set, else the exit) and returns it.
    static TeleportEffect* Get(Vector3 pos, bool start);
};

}  // namespace game
