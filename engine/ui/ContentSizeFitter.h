#pragma once
// Sizes its own object to the minimum or preferred size of its layout sources (a text, a layout
// group) along each axis it fits; the other axis keeps its size.
#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine
{

class ContentSizeFitter : public Component, public LayoutController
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
};

} // namespace engine
