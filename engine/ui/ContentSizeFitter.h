#pragma once
// Sizes its own object to the minimum or preferred size of its layout sources (a text, a layout
// group) along each axis it fits; the other axis keeps its size.
#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine
{

class ContentSizeFitter : public Component, public LayoutController, public LayoutFields
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize
    };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayout(Axis axis) override;
    uint64_t layoutFieldsStamp() const override
    {
        return stampOf({static_cast<float>(horizontalFit), static_cast<float>(verticalFit), enabled() ? 1.f : 0.f});
    }
    GameObject& layoutObject() const override { return gameObject(); }
};

} // namespace engine
