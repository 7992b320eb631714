#pragma once
// Position, scale and rotation (about the z axis, in degrees) of a GameObject relative to its
// parent. World values compose the parents' transforms.
#include "engine/core/Vector.h"

namespace engine
{

class GameObject;

class Transform
{
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec3 p) { _localPosition = p; }
    Vec3 localScale() const { return _localScale; }
    void setLocalScale(Vec3 s) { _localScale = s; }
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees) { _localRotation = degrees; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;

    /// A point in this transform's local space, in world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return _owner; }

private:
    const Transform* parentTransform() const;

    GameObject& _owner;
    Vec3 _localPosition;
    Vec3 _localScale{1.f, 1.f, 1.f};
    float _localRotation = 0.f;
};

} // namespace engine
