#pragma once
// The sign that rises from a touched signpost: it climbs and grows, then fades and is gone.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class WayEffect : public engine::Component {
  public:
    /// Rise in world units.
    float _y = 1.0f;
    /// Final uniform scale.
    float _size = 1.0f;
    float _jumpDuration = 0.35f;
    float _destroyDuration = 0.35f;

    void Start() override;
};

}  // namespace game
