/*
 * Plain value types for 2D geometry and colour, with the arithmetic around them. Operations return
 * new values, apart from the compound assignments of Vec2, which change it in place. Angles come
 * in as degrees and are turned to radians just before the trigonometry. The three Lerp overloads
 * share one formula, the Color one applying the float one to each channel, alpha included.
 */
#pragma once
// Small value types shared by every part of the engine: 2D vectors, rectangles and colours.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y; }
    // A vector of length 1e-5 or less gives the zero vector, so no division by zero happens;
    // callers must be ready for a result without a direction.
    [[nodiscard]] Vec2 Normalized() const {
        float len = Length();
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
    /// Rotated counter-clockwise by the given angle in degrees.
    [[nodiscard]] Vec2 Rotated(float degrees) const {
        float c = std::cos(degrees * kDegToRad);
        float s = std::sin(degrees * kDegToRad);
        return {x * c - y * s, x * s + y * c};
    }
    /// Component-wise product.
    [[nodiscard]] constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1, swapped they give -1.
// Parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// t is not clamped: from 0 to 10, a t of 1.5 gives 15.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Zero stays 0 instead of counting as positive.
inline float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

/// Axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + w, y + h}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // All four edges belong to the rectangle, so a point on a border shared by two rectangles is
    // in both.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    // Strict comparisons: rectangles that merely touch do not overlap. With x 0, w 1 against x 1,
    // w 1 the test 1 < 1 fails.
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// From a 0xRRGGBB value.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // Each byte maps 0..255 to 0..1: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0. Bits
        // above the lowest 24 are masked away.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
                alpha};
    }
};

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
