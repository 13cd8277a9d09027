#pragma once
// The plain crawler: round the inside of a room, never dropping off.
#include "game/enemies/base_crowler.hpp"

namespace game {

class TestCrowler : public BaseCrowler {
  public:
    engine::Vec2 velocity;

    void OnStep() override;

  protected:
    void Initialization() override;
};

}  // namespace game
