#pragma once
// At start, makes its gradient run from StartColor (opaque) at time 0 to EndColor (transparent) at 1.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Gradient.h"

class MakeGradient : public engine::Component
{
public:
    engine::Color StartColor = engine::Color::white();
    engine::Color EndColor = engine::Color::white();
    engine::Gradient gradient;

protected:
    void start() override;
};
