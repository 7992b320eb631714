#pragma once
// A parent constraint with one source of weight 1: the object follows the source's world position
// without being its child (it keeps its own place in the hierarchy, its name path and its draw
// order). Applied when the source is set and in every late update; without a source (or once the
// source is destroyed) the object stays where it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine
{

class ParentConstraint : public Component
{
public:
    void setSource(GameObject* source);
    GameObject* source() const { return _source.get(); }

protected:
    void lateUpdate() override { apply(); }

private:
    void apply();

    Ref<GameObject> _source;
};

} // namespace engine
