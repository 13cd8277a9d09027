#pragma once
// Compact counts: 999, 1.5K, 123K, 1.2M, 123M. Below 100 thousand (or million) one decimal at
// most, rounded; above, a whole number, truncated.
#include <string>

namespace game {

struct ValueView {
    static std::string ValueToString(int value);
};

}  // namespace game
