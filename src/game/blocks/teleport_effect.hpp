#pragma once
// The swirl at either end of a teleport: it spins, grows to twice its size over two thirds of its
// time, shrinks away over the last third and goes back to its pool.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class TeleportEffect : public engine::Component {
  public:
    /// Spin in degrees a second.
    float speed = 2.0f;
    /// Seconds of the whole swirl.
    float time = 1.0f;

    void Teleport(bool start);
    void OnFrame() override;
};

}  // namespace game
