#pragma once
// Game time (scaled) and real time. The physics step is fixed at 1/60 s.
#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kStep = 1.0f / 60.0f;
    /// A frame longer than this is cut short, so that a stall does not run many steps.
    static constexpr float kMaxFrame = 0.1f;

    double time = 0.0;          // scaled game seconds since launch
    double unscaledTime = 0.0;  // real seconds since launch
    float deltaTime = 0.0f;     // scaled duration of this frame (kStep inside a physics step)
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    uint64_t stepCount = 0;
    bool inStep = false;

    [[nodiscard]] float Now() const { return static_cast<float>(time); }
};

}  // namespace engine
