/*
 * Rounds a number, prints it with a dot, then swaps the dot for the locale's decimal separator.
 * Both public functions share these steps.
 */
#include "game/foundation/number_format.hpp"

#include <fmt/format.h>

#include <cmath>
#include <locale>

namespace game::numbers {
namespace {

// Rounding comes before formatting because fmt breaks exact ties towards even: 0.5 at zero
// decimals becomes 1 here, where fmt alone would print 0.
double RoundAway(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

std::string Localise(std::string text) {
    char separator = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    return Localise(fmt::format("{:.{}f}", RoundAway(value, decimals), decimals));
}

std::string UpTo(double value, int maxDecimals) {
    std::string text = fmt::format("{:.{}f}", RoundAway(value, maxDecimals), maxDecimals);
    // Without a dot the zeros belong to the number: 100 must not shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // The separator is swapped last, since the trimming above looks for a dot.
    return Localise(text);
}

}  // namespace game::numbers
