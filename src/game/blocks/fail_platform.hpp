#pragma once
// A fail platform sinks under whatever stands on it, carrying the rider down: from standstill to
// minForce units a second within a third of a second. Stepping off resets the ramp; the platform
// never rises again. A shot ball's hit knocks it down at once.
#include "game/blocks/block_behaviour.hpp"

namespace game {

class FailPlatform : public BlockBehaviour {
  public:
    /// Sinking speed at full ramp, in units a second.
    float minForce = 2.0f;
    /// The ramp, from 0 up; it takes effect up to 1.
    float forceTimeFactor = 0.0f;
    /// Sinks by one physics step's distance at this factor.
    void GoDown(float force);

    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

  private:
    /// The physics step in which it last sank: once per step, however many colliders touch.
    uint64_t sunkInStep_ = ~0ull;
};

}  // namespace game
