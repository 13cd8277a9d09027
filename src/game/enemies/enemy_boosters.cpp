/*
 * Keeps one capped counter per colour: Count and Maximum map a colour to its fields, and Get and
 * Inc work through them. Max and Default write all the counters at once and raise OnBoosterChange
 * a single time.
 */
#include "game/enemies/enemy_boosters.hpp"

namespace game {

int* EnemyBoosters::Count(Bonuses bonus) {
    switch (bonus) {
        case Bonuses::LightBlue:
            return &_currentBlue;
        case Bonuses::Yellow:
            return &_currentYellow;
        case Bonuses::Green:
            return &_currentGreen;
        case Bonuses::Purple:
            return &_currentPurple;
        case Bonuses::Red:
            return &_currentRed;
        default:
            return nullptr;
    }
}

int* EnemyBoosters::Maximum(Bonuses bonus) {
    switch (bonus) {
        case Bonuses::LightBlue:
            return &_maxBlue;
        case Bonuses::Yellow:
            return &_maxYellow;
        case Bonuses::Green:
            return &_maxGreen;
        case Bonuses::Purple:
            return &_maxPurple;
        case Bonuses::Red:
            return &_maxRed;
        default:
            return nullptr;
    }
}

int EnemyBoosters::Get(Bonuses bonus) const {
    // The cast only lets a const method reuse Count; nothing is written through the pointer.
    const int* count = const_cast<EnemyBoosters*>(this)->Count(bonus);
    return count ? *count : 0;
}

void EnemyBoosters::Inc(Bonuses bonus) {
    int* count = Count(bonus);
    int* maximum = Maximum(bonus);
    // At the cap nothing changes and no callback is raised: with a maximum of 2 and a count of 2,
    // 2 < 3 returns. A maximum left at 0 blocks the colour entirely.
    if (!count || *maximum < *count + 1) return;
    ++*count;
    OnBoosterChange();
}

void EnemyBoosters::Max() {
    _currentBlue = _maxBlue;
    _currentGreen = _maxGreen;
    _currentYellow = _maxYellow;
    _currentPurple = _maxPurple;
    _currentRed = _maxRed;
    OnBoosterChange();
}

void EnemyBoosters::Default() {
    _currentBlue = _currentGreen = _currentYellow = _currentPurple = _currentRed = 0;
    OnBoosterChange();
}

}  // namespace game
