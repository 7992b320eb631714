#pragma once
// Plain geometry of the presentation layer: axis-aligned rectangles, quads given by four corners and
// coloured, textured vertices. Screen points are pixels with the origin at the bottom left, y up.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <algorithm>
#include <vector>

namespace engine
{

struct Rect
{
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect intersect(const Rect& a, const Rect& b)
    {
        Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        Vec2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        return fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
};

/// Four corners in drawing order: bottom left, top left, top right, bottom right.
struct Quad
{
    Vec2 corners[4];

    /// The point at (s, t) of the quad, where (0, 0) is the bottom left and (1, 1) the top right.
    Vec2 at(float s, float t) const
    {
        Vec2 bottom = corners[0] + (corners[3] - corners[0]) * s;
        Vec2 top = corners[1] + (corners[2] - corners[1]) * s;
        return bottom + (top - bottom) * t;
    }
    Rect bounds() const
    {
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners)
        {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return Rect::fromMinMax(lo, hi);
    }
    float width() const { return (corners[3] - corners[0]).length(); }
    float height() const { return (corners[1] - corners[0]).length(); }
};

struct Vertex
{
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Triangles to draw in one call.
struct Mesh
{
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear()
    {
        vertices.clear();
        indices.clear();
    }
    int add(Vec2 position, Color color, Vec2 uv = {})
    {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// A quad with the uv rectangle (u0, v0)-(u1, v1), v growing downwards as in image files.
    void quad(const Quad& q, Color color, Vec2 uv0 = {0.f, 0.f}, Vec2 uv1 = {1.f, 1.f})
    {
        int a = add(q.corners[0], color, {uv0.x, uv1.y});
        int b = add(q.corners[1], color, {uv0.x, uv0.y});
        int c = add(q.corners[2], color, {uv1.x, uv0.y});
        int d = add(q.corners[3], color, {uv1.x, uv1.y});
        triangle(a, b, c);
        triangle(a, c, d);
    }
    bool empty() const { return indices.empty(); }
};

} // namespace engine
