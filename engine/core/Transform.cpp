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
} // namespace

const Transform* Transform::parentTransform() const
{
    GameObject* parent = _owner.parent();
    return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const
{
    Vec3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    Vec3 inParent = rotate(scaled, _localRotation) + _localPosition;
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const
{
    const Transform* parent = parentTransform();
    Vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    Vec3 v = rotate(inParent - _localPosition, -_localRotation);
    auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safeDiv(v.x, _localScale.x), safeDiv(v.y, _localScale.y), safeDiv(v.z, _localScale.z)};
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
