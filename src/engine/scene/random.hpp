#pragma once
// The one seeded source of randomness; the same seed and inputs give the same run.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : generator_(seed) {}
    void Seed(uint64_t seed) { generator_.seed(seed); }

    /// Uniform in [min, max).
    float Range(float min, float max) {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
    }
    /// Uniform integer in [min, max) (max exclusive, min when the range is empty).
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }
    /// Uniform in [0, 1].
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }
    uint64_t Next() { return generator_(); }
    std::mt19937_64& Generator() { return generator_; }

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
