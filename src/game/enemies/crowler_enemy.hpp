#pragma once
// The red and black crawler. With a yellow booster it is pressed to its surface at a steady speed
// and drops off it when the robot comes into the box in front of its feet.
#include "game/enemies/base_crowler.hpp"

namespace game {

class CrowlerEnemy : public BaseCrowler {
  public:
    /// The detection box of the drop: its size, and its distance along the crawler's up axis.
    engine::Vec2 boxSize{1.0f, 6.0f};
    float boxOffset = 3.5f;

    void OnStep() override;
    void TryFail();

  protected:
    void Initialization() override;
};

}  // namespace game
