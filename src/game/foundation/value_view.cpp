/*
 * Shortens a count by choosing its unit and precision from its size.
 */
#include "game/foundation/value_view.hpp"

#include "game/foundation/number_format.hpp"

namespace game {

std::string ValueView::ValueToString(int value) {
    if (value < 1000) return std::to_string(value);
    if (value < 100000) return numbers::UpTo(value / 1000.0, 1) + "K";
    // Integer division truncates: 999999 gives 999K, where rounding would give 1000K.
    if (value < 1000000) return std::to_string(value / 1000) + "K";
    if (value < 100000000) return numbers::UpTo(value / 1000000.0, 1) + "M";
    return std::to_string(value / 1000000) + "M";
}

}  // namespace game
