#pragma once
// Overrides the sizes a layout group reads for its object; a negative value leaves that size to the
// object's other components. With ignoreLayout the groups skip the object.
#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine
{

class LayoutElement : public Component, public LayoutSource, public LayoutFields
{
public:
    struct Sizes
    {
        float min = -1.f;
        float preferred = -1.f;
        float flexible = -1.f;
    };
    Sizes width;
    Sizes height;
    bool ignoreLayout = false;

    float minSize(Axis axis) const override { return of(axis).min; }
    float preferredSize(Axis axis) const override { return of(axis).preferred; }
    float flexibleSize(Axis axis) const override { return of(axis).flexible; }
    uint64_t layoutFieldsStamp() const override
    {
        return stampOf({width.min, width.preferred, width.flexible, height.min, height.preferred, height.flexible,
                        ignoreLayout ? 1.f : 0.f, enabled() ? 1.f : 0.f});
    }
    GameObject& layoutObject() const override { return gameObject(); }

private:
    const Sizes& of(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
};

} // namespace engine
