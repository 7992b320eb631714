#pragma once
// An RGBA colour with components from 0 to 1.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine
{

struct Color
{
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    /// The relative luminance of the colour (0 black to 1 white), as contrast ratios of text use it.
    double luminance() const { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }
    /// The contrast ratio of two colours, from 1 (alike) to 21 (black and white).
    static double contrast(const Color& x, const Color& y)
    {
        const double lx = x.luminance(), ly = y.luminance();
        return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
    }

private:
    static double linear(float c)
    {
        const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
};

} // namespace engine
