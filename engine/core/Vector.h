/*
 * Does componentwise float arithmetic on two plain structs that are passed by value and hold no
 * shared state. Vec2 turns into Vec3 implicitly, and xy() goes back by dropping z. Equality
 * compares the floats exactly, with no tolerance.
 */
#pragma once
// Small value types for positions, sizes and directions in the 2D scene.
#include <cmath>

namespace engine
{

struct Vec2
{
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3
{
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Left implicit so that a Vec2 can be passed where a Vec3 is expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    /// Moves from `a` towards `b` by at most `maxStep`, never past `b`.
    static Vec3 moveTowards(Vec3 a, Vec3 b, float maxStep)
    {
        Vec3 d = b - a;
        float len = d.length();
        // Returning `b` itself makes the last step land exactly on the goal. The zero test also
        // keeps a negative maxStep from dividing by zero when `a` equals `b`.
        if (len <= maxStep || len == 0.f)
            return b;
        // From (0, 0, 0) to (3, 4, 0) with maxStep 2, len is 5, the factor is 0.4 and the result
        // is (1.2, 1.6, 0).
        return a + d * (maxStep / len);
    }
    // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

} // namespace engine
