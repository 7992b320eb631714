#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
Vec3 rotate(Vec3 v, float degrees)
{
    if (degrees == 0.f)
        return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

/// a / b, 0 for b = 0; a scale of 1 (the usual one) skips the division, which gives a exactly.
float safeDiv(float a, float b)
{
    if (b == 1.f)
        return a;
    return b == 0.f ? 0.f : a / b;
}

/// The deepest chain walked without recursion; a deeper one recurses for the rest.
constexpr int kChainDepth = 32;
} // namespace

const Transform* Transform::parentTransform() const
{
    GameObject* parent = _owner.parent();
    return parent ? &parent->transform() : nullptr;
}

// Each transform of the chain maps the point into its parent's space, this one first.
Vec3 Transform::transformPoint(Vec3 local) const
{
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parentTransform())
    {
        Vec3 scaled{p.x * t->_localScale.x, p.y * t->_localScale.y, p.z * t->_localScale.z};
        p = rotate(scaled, t->_localRotation) + t->_localPosition;
    }
    return p;
}

// The chain maps the point back from the root down to this transform's space.
Vec3 Transform::inverseTransformPoint(Vec3 world) const
{
    const Transform* chain[kChainDepth];
    int depth = 0;
    const Transform* above = this;
    for (; above && depth < kChainDepth; above = above->parentTransform())
        chain[depth++] = above;
    Vec3 p = above ? above->inverseTransformPoint(world) : world;
    while (depth > 0)
    {
        const Transform* t = chain[--depth];
        Vec3 v = rotate(p - t->_localPosition, -t->_localRotation);
        p = {safeDiv(v.x, t->_localScale.x), safeDiv(v.y, t->_localScale.y), safeDiv(v.z, t->_localScale.z)};
    }
    return p;
}

Vec3 Transform::position() const
{
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(_localPosition) : _localPosition;
}

void Transform::setPosition(Vec3 world)
{
    const Transform* parent = parentTransform();
    _localPosition = parent ? parent->inverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const
{
    const Transform* parent = parentTransform();
    Vec3 p = parent ? parent->lossyScale() : Vec3{1.f, 1.f, 1.f};
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

float Transform::rotation() const
{
    const Transform* parent = parentTransform();
    return (parent ? parent->rotation() : 0.f) + _localRotation;
}

} // namespace engine
