#pragma once
// How a surface slides and bounces.

namespace engine {

struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
