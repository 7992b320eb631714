#pragma once
// A one-shot puff of dust. Whatever plays it (an animation clip event of its template) calls
// SelfDestruct at its end, which destroys the puff's object.
#include "engine/core/Component.h"

class Poof : public engine::Component
{
public:
    void SelfDestruct();

protected:
    void awake() override;
};
