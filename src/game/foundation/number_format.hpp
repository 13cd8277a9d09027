#pragma once
// Numbers shown to the player, in the current number format (the decimal separator of the
// global locale, which the app sets from the device).
#include <string>

namespace game::numbers {

/// Rounded half away from zero to exactly `decimals` places ("0.0" for one).
std::string Fixed(double value, int decimals);
/// Rounded half away from zero to at most `maxDecimals` places, trailing zeros dropped ("0.#").
std::string UpTo(double value, int maxDecimals);

}  // namespace game::numbers
