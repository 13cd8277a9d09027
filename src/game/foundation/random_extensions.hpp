#pragma once
// In-place shuffle. Each call draws from a new generator seeded from a process-wide source, so
// two shuffles in a row are independent and no run repeats another's order.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace game {

struct RandomExtensions {
    /// A fresh seed: from a per-thread generator, itself seeded once from a global one.
    static uint64_t NewSeed();

    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& array) {
        if (array.size() < 2) return array;
        std::mt19937_64 generator(NewSeed());
        for (size_t i = array.size(); i >= 2; --i) {
            size_t j = std::uniform_int_distribution<size_t>(0, i - 1)(generator);
            std::swap(array[i - 1], array[j]);
        }
        return array;
    }
};

}  // namespace game
