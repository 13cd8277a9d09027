#pragma once
// The second spring: it stands half a cell back from its cell's centre, never bends its launch,
// always throws 20 ms after the touch and stops the robot before pushing it.
#include "game/blocks/spring.hpp"

namespace game {

class Spring1 : public Spring {
  protected:
    void Place() override;
    [[nodiscard]] bool Deflects() const override { return false; }
    [[nodiscard]] bool ThrowsAfterCompression() const override { return false; }
    [[nodiscard]] bool StopsTheRobot() const override { return true; }
};

}  // namespace game
