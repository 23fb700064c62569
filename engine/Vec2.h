#pragma once

#include <cmath>

namespace engine {

/// A point or direction in world units (x to the right, y upward).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

/// A position with depth: z only orders nothing and is kept as content gives it.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// The point reached by moving from `from` toward `to` by at most `maxDistance` world units.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float dz = to.z - from.z;
    const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (dist <= maxDistance || dist == 0.0f) return to;
    const float k = maxDistance / dist;
    return {from.x + dx * k, from.y + dy * k, from.z + dz * k};
}

}  // namespace engine
