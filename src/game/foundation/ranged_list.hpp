#pragma once
// A lookup of values by numeric range: the first element in list order with
// rangeStart <= pos < rangeEnd gives the value; none gives defaultValue.
#include <vector>

namespace game {

template <class T1, class T2>
struct ValuePair {
    T1 value1{};
    T2 value2{};
};

template <class T>
struct RangedList {
    struct RangeElement {
        T value{};
        float rangeStart = 0.0f;
        float rangeEnd = 0.0f;

        [[nodiscard]] bool InRange(float val) const { return rangeStart <= val && val < rangeEnd; }
    };

    std::vector<RangeElement> elements;
    T defaultValue{};

    [[nodiscard]] const T& Evaulate(float pos) const {
        for (const RangeElement& element : elements) {
            if (element.InRange(pos)) return element.value;
        }
        return defaultValue;
    }
    [[nodiscard]] const T& Evaulate(int pos) const { return Evaulate(static_cast<float>(pos)); }
};

}  // namespace game
