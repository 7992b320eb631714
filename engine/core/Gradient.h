#pragma once
// A colour gradient: colour keys and alpha keys over time 0 to 1, evaluated by linear blending
// between the neighbouring keys (the first or last key outside them). No keys: white, opaque.
#include "engine/core/Color.h"

#include <vector>

namespace engine
{

struct GradientColorKey
{
    Color color;
    float time = 0.f;
};

struct GradientAlphaKey
{
    float alpha = 1.f;
    float time = 0.f;
};

class Gradient
{
public:
    /// Keys are kept sorted by time.
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphas; }
    Color evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
};

} // namespace engine
