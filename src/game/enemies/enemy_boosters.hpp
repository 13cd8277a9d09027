#pragma once
// An enemy's power-up counters. They use the robot's colours: light blue, yellow, green, purple
// and red; any other colour reads as none and cannot be raised. A count never passes its maximum.
#include <functional>

#include "game/player/bonuses.hpp"

namespace game {

struct EnemyBoosters {
    int _maxBlue = 0, _currentBlue = 0;
    int _maxGreen = 0, _currentGreen = 0;
    int _maxYellow = 0, _currentYellow = 0;
    int _maxPurple = 0, _currentPurple = 0;
    int _maxRed = 0, _currentRed = 0;
    /// Raised on every change of the counts; never empty.
    std::function<void()> OnBoosterChange = [] {};

    [[nodiscard]] bool Is(Bonuses bonus) const { return Get(bonus) > 0; }
    [[nodiscard]] int Get(Bonuses bonus) const;
    void Inc(Bonuses bonus);
    void Max();
    void Default();

  private:
    int* Count(Bonuses bonus);
    int* Maximum(Bonuses bonus);
};

}  // namespace game
